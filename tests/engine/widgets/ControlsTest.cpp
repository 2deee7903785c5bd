/*
 * Works the widget screen as a player would, with taps, drags, typing and the wheel, and checks
 * what the controls report. Hands finds nodes by name and acts on them; the outcome is read from
 * the Status text, from what is in sight or from the control itself. Each test gets a screen of
 * its own, and within a test each step starts from the state that the last one left.
 */
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "playtest/hands/Hands.h"
#include "playtest/hands/WidgetScreen.h"
#include "support/engine/AppTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Everything here is done with the game paused.
class ControlsTest : public AppTest {
protected:
    // The members below are initialised before this body runs, so the step already has the whole
    // screen to work on. With time scaled to zero, whatever glides or springs back here must do so
    // in unscaled time.
    ControlsTest() {
        Time::SetScale(0.f);
        app.Step();
    }

    std::string Status() const { return hands.TextOf("Status"); }
    Vec2 InList(float up) const { return list.GetNode().WorldRect().Centre() + Vec2(0.f, up); }

    // This must stay ahead of the two views, which are looked up in it as they are initialised.
    Node& screen = Instantiate(Playtest::BuildWidgetScreen, root);
    ScrollView& list = *screen.Find("List")->Get<ScrollView>();
    ScrollView& strip = *screen.Find("Strip")->Get<ScrollView>();
    Playtest::Hands hands;
};

TEST_F(ControlsTest, EveryControlAnswersTouches) {
    hands.Tap("Button");
    // A locked button must not answer, so the status keeps the name of the one before.
    hands.Tap("Locked");
    EXPECT_EQ(Status(), "Button");

    hands.Tap("Toggle");
    EXPECT_EQ(Status(), "on");
    EXPECT_TRUE(hands.Sees("Checkmark"));

    hands.Tap("Slider");
    EXPECT_EQ(Status(), "5");
    // The drag goes far past the end of the track, and the value stops at the maximum of 10.
    hands.Drag("Handle", Vec2(2000.f, 0.f));
    EXPECT_EQ(Status(), "10");

    hands.Tap("Dropdown");
    hands.Tap("Blue");
    EXPECT_EQ(Status(), "option 2");
    EXPECT_EQ(hands.TextOf("Dropdown"), "Blue");

    hands.Tap("Field");
    // The backspace removes the whole é, though it is two bytes long. Eight characters fit, three
    // of the tag and five digits, so 678 is dropped, and the tag is shown as typed.
    hands.Type("<b>é\b12345678\n");
    EXPECT_EQ(hands.TextOf("Field"), "<b>12345");

    hands.ScrollTo("Card9");
    hands.Tap("Card9");
    EXPECT_EQ(Status(), "Card9");
    // A row that is scrolled out of sight cannot be tapped, so it must be scrolled to first.
    EXPECT_THROW(hands.Tap("Row20"), Playtest::Failure);
    hands.ScrollTo("Row20");
    hands.Tap("List/Row20");
    EXPECT_EQ(Status(), "Row20");
}

TEST_F(ControlsTest, AnOpenListOrFieldTakesTheBackKeyAndEndsAtATouchElsewhere) {
    hands.Tap("Dropdown");
    hands.Back();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(hands.Sees("OptionList"));
    hands.Tap("Dropdown");
    // The touch only closes the list and does not reach the button, hence the status is still
    // Ready.
    hands.Tap("Button");
    EXPECT_FALSE(hands.Sees("OptionList"));
    EXPECT_EQ(Status(), "Ready");

    hands.Tap("Field");
    hands.Tap("Button");
    hands.Type("lost");
    EXPECT_EQ(hands.TextOf("Field"), "Type here");
    hands.Back();
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(ControlsTest, AFieldKeepsALongValueInsideIt) {
    // This makes 63 characters, within the limit of 64, so whatever is cut below is cut for width
    // alone.
    const std::string typed = std::string(60, 'W') + "end";
    auto& field = *hands.Get("Field").Get<TextField>();
    field.characterLimit = 64;
    hands.Tap("Field");
    hands.Type(typed);
    EXPECT_TRUE(hands.TextOf("Field").ends_with("Wend|"));
    EXPECT_TRUE(hands.VisibleFaults().empty());

    // While typing, the end and the caret stay in view. Leaving the field shows the beginning with
    // an ellipsis, and the value itself stays whole.
    hands.Tap("Button");
    EXPECT_TRUE(hands.TextOf("Field").starts_with("WW"));
    EXPECT_TRUE(hands.TextOf("Field").ends_with("W\u2026"));
    EXPECT_TRUE(hands.VisibleFaults().empty());
    EXPECT_EQ(field.Value(), typed);
}

TEST_F(ControlsTest, ASliderReportsOnlyChanges) {
    auto& slider = *screen.Find("Slider")->Get<Slider>();
    std::vector<float> heard;
    slider.OnValueChanged.AddListener([&](float value) { heard.push_back(value); });
    // From 0, the first call changes nothing. 7.2 rounds to 7 and is heard, 6.9 rounds to 7 again
    // and is not, and 99 is held to 10. Lowering the maximum then forces 0, and a tap on the empty
    // range adds nothing.
    for (const float value : {0.f, 7.2f, 6.9f, 99.f})
        slider.SetValue(value);
    slider.SetMaxValue(0.f);
    hands.Tap("Slider");
    EXPECT_THAT(heard, ElementsAre(7.f, 10.f, 0.f));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    screen.Add<ToggleGroup>();
    auto& other = screen.AddChild("Other").Add<Toggle>();
    other.SetOn(true);
    hands.Tap("Toggle");
    // The first tap turns this toggle on and the other off. The second must not turn it off, or
    // the group would have none on.
    hands.Tap("Toggle");
    EXPECT_FALSE(other.IsOn());
    EXPECT_EQ(Status(), "on");
}

TEST_F(ControlsTest, AFlickGlidesOnAndATouchStopsIt) {
    EXPECT_EQ(list.NormalizedPosition(), 1.f);
    hands.Flick(InList(-100), InList(100));
    const float released = list.NormalizedPosition();
    hands.Wait(0.2);
    // The top is 1 and the value falls towards the end, so it must go on falling after the
    // release.
    EXPECT_LT(list.NormalizedPosition(), released - 0.05f);
    EXPECT_GT(list.Velocity().y, 300.f);
    EXPECT_EQ(Status(), "Ready");

    hands.Press(InList(0));
    EXPECT_EQ(list.Velocity(), Vec2(0.f));
}

TEST_F(ControlsTest, TheMovementDecidesWhatHappensPastTheEnd) {
    const auto pull = [&](ScrollMovement movement) {
        list.movement = movement;
        list.SetNormalizedPosition(1.f);
        hands.Press(InList(0));
        // A short first move starts the drag, and distance counts from there: -20 to -320 makes
        // the 300 that the unrestricted view follows in full.
        hands.MoveTo(InList(-20), 0);
        hands.MoveTo(InList(-320));
        hands.Wait(0.5);
        const float held = -list.content->AnchoredPosition().y;
        hands.Release();
        hands.Wait(1.0);
        return std::pair(RoundToInt(held), RoundToInt(-list.content->AnchoredPosition().y));
    };
    // The elastic view gives way by less than the finger moves and returns to 0 after the release.
    EXPECT_THAT(pull(ScrollMovement::Elastic), testing::Pair(testing::AllOf(testing::Gt(50), testing::Lt(200)), 0));
    EXPECT_EQ(pull(ScrollMovement::Clamped), std::pair(0, 0));
    EXPECT_EQ(pull(ScrollMovement::Unrestricted), std::pair(300, 300));
}

TEST_F(ControlsTest, AStripInsideAListTakesOnlySidewaysDrags) {
    const Vec2 card = hands.Get("Card2").Position();
    hands.Drag(card, card + Vec2(-300.f, 40.f));
    const float sideways = strip.NormalizedPosition();
    EXPECT_GT(sideways, 0.f);
    EXPECT_EQ(list.NormalizedPosition(), 1.f);

    // The strip leaves the wheel to the list around it, although the pointer is over a card.
    hands.Wheel(card, -1.f);
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, list.wheelStep);
    hands.Wheel("List", 5.f);
    EXPECT_EQ(list.NormalizedPosition(), 1.f);

    hands.Drag(card, card + Vec2(-40.f, 300.f));
    EXPECT_LT(list.NormalizedPosition(), 1.f);
    EXPECT_NEAR(strip.NormalizedPosition(), sideways, 0.001f);
}

TEST_F(ControlsTest, ASwitchedOffViewEndsItsDragAndMovesOnlyFromCode) {
    int ends = 0;
    list.OnDragEnded.AddListener([&] { ++ends; });
    hands.Press(InList(0));
    hands.MoveTo(InList(100));
    // Switching off ends the drag at once, and the release that follows must not report a second
    // end.
    list.SetEnabled(false);
    hands.Release();
    EXPECT_EQ(ends, 1);

    list.SetNormalizedPosition(0.f);
    hands.Drag(InList(0), InList(-300));
    EXPECT_EQ(list.NormalizedPosition(), 0.f);
    EXPECT_TRUE(hands.Sees("Row20"));
}

TEST_F(ControlsTest, SightReportsWhatThePlayerWouldNotice) {
    EXPECT_THAT(hands.VisibleFaults(), ElementsAre());
    EXPECT_THAT(hands.Tree(), HasSubstr("*Locked 540,1585 1040x110 locked \"Locked\"\n"));
    EXPECT_EQ(hands.TextOf("Strip/Label#2"), "Card2");

    hands.Get("Status").Get<Text>()->SetText("#ARGH missing_id");
    hands.Get("Card1/Label").Get<Text>()->SetText("Far too many words to fit on one small card, however they wrap");
    EXPECT_THAT(hands.VisibleFaults(), ElementsAre(HasSubstr("Status is untranslated"), HasSubstr("Label overflows")));
}

} // namespace
