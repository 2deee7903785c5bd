/*
 * Builds small pieces of interface with the Kit functions under the fixture's root, steps the app
 * so that they are laid out, then checks sizes or touches them with a simulated finger. Sizes and
 * positions are read after a step, since a change of text or parts reaches the layout there.
 */
#include "ui/kit/Kit.h"

#include "engine/input/Finger.h"
#include "support/engine/AppTest.h"
#include "support/rules/FixtureTexts.h"

namespace Kestrun {
namespace {

class KitTest : public AppTest {
protected:
    // Labels and buttons below are given the key "open" and show the text installed for it here.
    KitTest() { FixtureTexts::Install({{"open", "Open the door"}}); }

    void Tap(const Node& node) {
        // A node built just before has no settled place yet, so one step comes before its centre
        // is taken.
        app.Step();
        finger.Press(node.WorldRect().Centre());
        finger.Release();
    }

    Finger finger;
};

TEST_F(KitTest, ARowSharesWhatFixedAndFittedPartsLeave) {
    Node& row = Kit::Row(root, 10, Kit::Size(1000, 200));
    const Node& fixed = Kit::Box(row, "Fixed", Kit::Size(100, 50));
    const Text& fitted = Kit::Label(row, "Fitted", "open");
    Text& wordy = Kit::Label(row, "Wordy", Theme::Body, Kit::Size(Kit::Fill, Kit::Fit));
    wordy.SetText(std::string(200, 'm'));
    // With no size given the box fills both ways: a share of the width, and the row's full height
    // of 200.
    const Node& empty = Kit::Box(row, "Empty");
    app.Step();

    EXPECT_EQ(fixed.Size(), Vec2(100, 50));
    EXPECT_EQ(fitted.GetText(), "Open the door");
    EXPECT_FLOAT_EQ(fitted.GetNode().Size().x, fitted.PreferredWidth());
    // Four parts have three gaps of 10 between them. If the fitted label took 170, then 1000 - 30
    // - 100 - 170 = 700 would be left, 350 for each of the two filling parts.
    const float share = (1000 - 30 - 100 - fitted.PreferredWidth()) / 2;
    EXPECT_NEAR(wordy.GetNode().Size().x, share, 0.01f);
    EXPECT_NEAR(empty.Size().x, share, 0.01f);
    EXPECT_EQ(empty.Size().y, 200);
}

TEST_F(KitTest, AWindowGrowsWithItsTextUnlessGivenAHeight) {
    const auto growing = Kit::WindowFrame(root, "Growing");
    const auto fixed = Kit::WindowFrame(root, "Fixed", {}, {}, Kit::Size(900, 1000));
    Kit::AsColumn(growing.body);
    Text& story = Kit::Label(growing.body, "Story");
    story.SetText("Short");
    app.Step();
    const float shortHeight = growing.node.Size().y;

    story.SetText("One<br>two<br>three<br>four");
    app.Step();
    // Three more lines than before, each at least as tall as the font size.
    EXPECT_GT(growing.node.Size().y, shortHeight + 3 * Theme::Body.size);
    EXPECT_FALSE(story.Overflows());
    EXPECT_EQ(fixed.node.Size(), Vec2(900, 1000));
    EXPECT_GT(fixed.body.Size().y, 800);
}

TEST_F(KitTest, ButtonsShowTheirStateAndOnlyClickWhenUsable) {
    using enum Kit::ButtonStyle;
    for (const auto style : {Primary, Secondary, Danger, Positive, Quiet}) {
        int clicks = 0;
        const auto parts = Kit::TextButton(root, "Open", style, "open", [&clicks] { ++clicks; });
        const Image& plate = *parts.node.Get<Image>();
        const Sprite raised = plate.GetSprite();
        const Vec2 rest = parts.content.Position();
        app.Step();

        finger.Press(parts.node.WorldRect().Centre());
        EXPECT_NE(plate.GetSprite(), raised);
        EXPECT_LT(parts.content.Position().y, rest.y);
        finger.Release();
        EXPECT_EQ(plate.GetSprite(), raised);
        EXPECT_EQ(parts.content.Position(), rest);

        parts.button.SetInteractable(false);
        EXPECT_NE(plate.GetSprite(), raised);
        Tap(parts.node);
        EXPECT_EQ(clicks, 1);
        // The click handler refers to this iteration's counter, so the button must be gone before
        // the counter is.
        parts.node.DestroyImmediately();
    }
}

TEST_F(KitTest, DecorationsLetTouchesThroughToATappableCard) {
    int taps = 0;
    const auto card = Kit::Card(root, "Card");
    // A scale other than 1 shows whether the card returns to its own scale after the tap.
    card.node.SetScale(2.f);
    Kit::Tappable(card.node, [&taps] { ++taps; });
    // These come after the card under the same root, so they lie over it and would catch the tap
    // if they took touches.
    Kit::Glow(root, "Glow", Theme::Gold);
    Kit::Bar(root, "Bar");
    Kit::Ribbon(root, "Ribbon", "open");

    Tap(card.node);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(card.node.Scale(), Vec2(2.f));
}

TEST_F(KitTest, InputsAnswerToTouches) {
    Node& column = Kit::Column(root);
    auto& slider = Kit::Slider(column, "Volume");
    auto& toggle = Kit::Toggle(column, "Music");
    auto& dropdown = Kit::Dropdown(column, "Language");
    dropdown.SetOptions({"First", "Second"});

    Tap(slider.GetNode());
    // The tap lands on the slider's centre, hence the middle value.
    EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
    Tap(toggle.GetNode());
    EXPECT_TRUE(toggle.IsOn());
    Tap(dropdown.GetNode());
    // The options can be found by their text once the list is open; the next line dereferences the
    // result.
    ASSERT_TRUE(root.Find("Second"));
    Tap(*root.Find("Second"));
    EXPECT_EQ(dropdown.Value(), 1);
}

} // namespace
} // namespace Kestrun
