/*
 * Sends touches and back keys through the input system and checks which components hear of them,
 * and in what order. Probes write their node's name and the event into a shared journal, while
 * buttons count their clicks. The hands play whole gestures and step the app; touches posted
 * directly are delivered only when a frame is run. Most tests lay out boxes under the root, where
 * the touched box or one of its parents may handle the event.
 */
#include "engine/input/AddressOpener.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "playtest/hands/Hands.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Probe : public Component, public IPressHandler, public IClickHandler, public IHoverHandler {
public:
    explicit Probe(Journal& journal) : journal(journal) {}

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

protected:
    // The node's name goes into each entry, so a journal also shows which node in the tree took
    // the event.
    void Note(const std::string& what) { journal.push_back(GetNode().Name() + ' ' + what); }

private:
    Journal& journal;
};

class DragProbe final : public Probe, public IDragHandler {
public:
    using Probe::Probe;

    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class PointerTest : public AppTest {
protected:
    // The image gives the box an area that a touch can hit, 100 units to each side of its centre.
    // Boxes added later to the same parent lie on top.
    static Node& Box(Node& parent, const char* name, float x = 0.f) {
        return parent.AddChild(name, Anchor::Centre(200, 200).At(x, 0)).Add<Image>().GetNode();
    }

    Button& CountingButton() {
        auto& button = Box(root, "Button").Add<Button>();
        button.OnClick().AddListener([this] { ++clicks; });
        return button;
    }

    Playtest::Hands hands;
    Journal journal;
    int clicks = 0;
};

TEST_F(PointerTest, ATapBubblesToTheNearestEnabledHandlerEvenWhilePaused) {
    Node& card = Box(root, "card");
    card.Add<Probe>(journal);
    // The icon covers the card and is what the finger touches, but its probe is disabled, so every
    // event must pass on to the parent.
    Box(card, "icon").Add<Probe>(journal).SetEnabled(false);
    Time::SetScale(0.f);

    Input::Post(TouchInput{TouchPhase::Move, card.Position()});
    app.Step();
    EXPECT_THAT(journal, ElementsAre()) << "nothing hovers without a press";

    hands.Tap(card.Position());
    EXPECT_THAT(journal, ElementsAre("card enter", "card down", "card up", "card click", "card exit"));
}

TEST_F(PointerTest, TapsGatheredInOneSlowFrameAreDeliveredInAFrameEach) {
    Button& button = CountingButton();
    // This listener runs after the counting one, so it sees the second click already counted and
    // dooms the button then.
    button.OnClick().AddListener([&] {
        if (clicks == 2)
            button.GetNode().Destroy();
    });
    for (int tap = 0; tap < 3; ++tap) {
        Input::Post(TouchInput{TouchPhase::Down, button.GetNode().Position()});
        Input::Post(TouchInput{TouchPhase::Up, button.GetNode().Position()});
    }
    // Each frame delivers one tap, so the third arrives a frame after the button was destroyed and
    // must not count.
    app.RunFrames(3);
    EXPECT_EQ(clicks, 2) << "none is lost, and none reaches a doomed button";
}

TEST_F(PointerTest, ADragEntersWhatItPassesAndEndsBeforeTheExit) {
    Box(root, "spell", -300).Add<DragProbe>(journal);
    Node& enemy = Box(root, "enemy", 300);
    enemy.Add<Probe>(journal);
    Box(enemy, "portrait");

    // The portrait has no handler of its own, so entering it counts as entering the enemy. The
    // release and the end of the drag still go to the spell, where the press began, although the
    // finger is over the enemy by then.
    hands.Drag("spell", "portrait", 1.0);
    EXPECT_THAT(journal, ElementsAre("spell enter", "spell down", "spell begin", "spell exit", "enemy enter",
                                     "spell up", "spell end", "enemy exit"));
}

TEST_F(PointerTest, ADragCancelsTheClickButAWobbleDoesNot) {
    // Something has to take the drag for the click to be cancelled; here it is the root, as a
    // parent of the button.
    root.Add<DragProbe>(journal);
    Button& button = CountingButton();
    const Vec2 middle = button.GetNode().Position();

    hands.Drag(middle, middle + Vec2(Input::DragThreshold - 1.f, 0.f));
    EXPECT_EQ(clicks, 1);

    hands.Press(middle);
    EXPECT_EQ(button.State(), ControlState::Pressed);
    // The finger is still on the button, whose edge is 100 units from the middle, so it is the
    // drag and not leaving the button that ends the press. Coming back before the release does not
    // bring the click back.
    hands.MoveTo(middle + Vec2(50.f, 0.f));
    EXPECT_EQ(button.State(), ControlState::Normal);
    hands.MoveTo(middle);
    hands.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, CoveredAndLockedButtonsDoNotReact) {
    Button& button = CountingButton();
    auto& group = root.Add<CanvasGroup>();
    // Added after the button and in the same place, so it takes the tap in the button's stead.
    Node& cover = Box(root, "Cover");
    hands.Tap("Button");
    cover.SetActive(false);

    group.SetInteractable(false);
    hands.Tap("Button");
    group.SetInteractable(true);

    button.SetInteractable(false);
    hands.Tap("Button");
    button.SetInteractable(true);

    // Here nothing handles drags, and the click is lost because the finger is lifted away from the
    // button.
    hands.Drag("Button", Vec2(5.f));
    EXPECT_EQ(clicks, 0);
    // The last tap proves that the button does work once each obstacle is gone, so the zero above
    // was not due to a dead button.
    hands.Tap("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ASecondFingerIsIgnoredAndACancelledTouchIsNoClick) {
    const Vec2 middle = CountingButton().GetNode().Position();
    hands.Press(Vec2(5.f));
    // The first finger is down on an empty corner. This one carries another id, so its tap on the
    // button must neither click nor change what the pointer is said to be over.
    Input::Post(TouchInput{TouchPhase::Down, middle, 7});
    Input::Post(TouchInput{TouchPhase::Up, middle, 7});
    app.Step();
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_FALSE(Input::IsPointerOverUi());
    hands.Release();

    hands.Press(middle);
    EXPECT_TRUE(Input::IsPointerOverUi());
    Input::Post(TouchInput{.phase = TouchPhase::Cancel});
    app.Step();
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, TheClickEventMayBeSwappedWhileItRunsAndRaisedLater) {
    Button& button = CountingButton();
    std::shared_ptr<Event<>> saved = button.ClickEvent();
    button.SetClickEvent(std::make_shared<Event<>>());
    button.OnClick().AddListener([&] {
        // This replaces the event that is being raised, so the running listener must outlast the
        // button's hold on its event. Raising the saved event counts the first click, and the
        // second tap reaches that event directly.
        button.SetClickEvent(saved);
        journal.emplace_back("override");
        saved->Raise();
    });

    hands.Tap("Button");
    hands.Tap("Button");
    EXPECT_THAT(journal, ElementsAre("override"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, AHandlerMayDestroyItsNodeAndThrow) {
    root.Add<Probe>(journal);
    Button& button = CountingButton();
    button.OnClick().AddListener([&] {
        // The event is still being dispatched when its node goes, and the exception follows. The
        // root's exit entry shows that the touch is nonetheless carried through to its end.
        button.GetNode().DestroyImmediately();
        throw std::runtime_error("broken listener");
    });

    const ExpectedErrors errors("broken listener");
    hands.Tap("Button");
    EXPECT_THAT(journal, ElementsAre("Test enter", "Test exit"));
}

TEST_F(PointerTest, OnlyTheNewestInterceptorGetsTheBackKey) {
    Subscription below = Input::InterceptBack([&] { journal.emplace_back("below"); });
    Subscription above = Input::InterceptBack([&] {
        journal.emplace_back("above");
        // Releasing an interceptor from inside its own call must work, and the next press then
        // falls to the older one.
        above.Reset();
    });
    hands.Back();
    hands.Back();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(journal, ElementsAre("above", "below"));

    below.Reset();
    hands.Back();
    EXPECT_TRUE(Input::BackPressed());
    app.Step();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(PointerTest, OnlyWebAddressesAreOpened) {
    struct Recorder : IAddressOpener {
        Journal opened;
        void Open(const std::string& address) override { opened.push_back(address); }
    };
    // Put in place before the first call, so the test records addresses and opens none.
    const auto& recorder = app.Provide<IAddressOpener>(std::make_unique<Recorder>());
    for (const char* address : {"file:///etc/passwd", "--help", "", "http://a b", "https://example.org/a?b=c"})
        OpenAddress(address);
    EXPECT_THAT(recorder.opened, ElementsAre("https://example.org/a?b=c"));
}

} // namespace
