/*
 * Opens, closes, refuses and destroys windows in many orders and checks what WindowManager leaves
 * on screen, in its queue and in its open and close events. The fixture starts the whole game,
 * replaces the menu scene with one that holds a window controller, and then records each event as
 * + or - and the window's name. Request builds plain windows straight on the manager's layer,
 * while hints, confirmations and popups go through WindowController. Both singletons are fetched
 * at each use, because loading a scene replaces them.
 */
#include "core/ITutorialStatus.h"
#include "core/SceneManagerHelper.h"
#include "data/save/PlayerSettings.h"
#include "engine/input/Input.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "playtest/driver/Driver.h"
#include "ui/windows/BackAction.h"
#include "ui/windows/WindowControllerLayout.h"
#include "ui/windows/WindowLayout.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/PopupLayouts.h"

#include <gmock/gmock.h>

#include <random>

namespace Kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// A window of this mode waits until no other is open. With the default flags it opens over those
// already there.
constexpr WindowFlags Single{.mode = WindowMode::Single};

class TestWindow final : public Window {
public:
    explicit TestWindow(WindowPriority priority) : Window(priority) {}

    // While set, CloseWindow is turned down and the window stays open.
    bool refuses = false;

private:
    bool AcceptsClose() override { return !refuses; }
};

// Reports a tutorial that is under way, which is the state in which back actions are held off.
struct RunningTutorial final : Component, ITutorialStatus {
    bool Finished() const override { return false; }
    bool InProgress() const override { return true; }
    bool SpellsUnlocked() const override { return false; }
};

/// The whole game, with an empty scene in the menu's place so that no window opens by itself.
class WindowSystemTest : public testing::Test {
protected:
    WindowSystemTest() {
        game.ReachMenu();
        // Defined after the real menu has been reached, so the change takes effect with the reload
        // below. The listeners are added after that, and events starts out empty.
        Scenes::Define(SceneManagerHelper::MenuScene,
                       [](Node& scene) { BuildWindowController(scene).takesHeldRequests = true; });
        ReloadMenu();
        listeners += WindowManager::OnWindowOpened.Subscribe([this](Window& window) { Note("+", window); });
        listeners += WindowManager::OnWindowClosed.Subscribe([this](Window& window) { Note("-", window); });
    }

    static WindowManager& Manager() { return *WindowManager::Instance(); }
    static WindowController& Popups() { return *WindowController::Instance(); }

    void ReloadMenu() {
        SceneManagerHelper::LoadMenu();
        // The scene is not changed within the call, so a few frames have to pass.
        game.Wait(0.1);
    }

    static TestWindow& Request(std::string name, const WindowFlags& flags = {},
                               WindowPriority priority = WindowPriority::Lowest) {
        auto& window = BuildWindow<TestWindow>(*Manager().layer, std::move(name), flags, priority);
        // Opens the window or puts it in the queue, so the window returned may still be waiting
        // and inactive.
        window.TryToOpenWindow();
        return window;
    }

    static void ShowHint(bool withButton = false, WindowController::Action action = {}) {
        Popups().ShowTutorialHintWindow("tutorial_dice_03", false, false, withButton, std::move(action), true);
    }

    /// Back to front, without the blocker.
    static Names Drawn() {
        Names names;
        for (const auto& node : Manager().layer->Children()) {
            // Waiting windows are inactive and left out. The fade is kept, because its place among
            // the windows is part of what the tests check.
            if (node->IsActiveSelf() && node->Name() != "Blocker")
                names.push_back(node->Name());
        }
        return names;
    }

    static void ExpectNoTraceOfWindows() {
        EXPECT_FALSE(Manager().IsWindowActive());
        EXPECT_EQ(Manager().PopupQueueCount(), 0);
        // Inactive windows are searched too, so one that is asleep and forgotten is found as well.
        EXPECT_THAT(Manager().layer->GetAllInChildren<Window>(IncludeInactive::Yes), IsEmpty());
        EXPECT_THAT(Drawn(), IsEmpty());
        EXPECT_FALSE(Manager().raycastsBlocker->IsHitTarget());
    }

    void Note(const char* what, const Window& window) { events.push_back(what + window.GetNode().Name()); }

    Playtest::Driver game;
    Names events;
    // Members are destroyed in reverse order, so the subscriptions go before the list they write
    // to and before the game that raises the events.
    Subscriptions listeners;
};

TEST_F(WindowSystemTest, SingleWindowsWaitTheirTurnAndOpenBeforeTheLastIsAnnouncedClosed) {
    auto& open = Request("A");
    auto& first = Request("B", Single);
    Request("C", Single);
    EXPECT_THAT(Drawn(), ElementsAre("Fade", "A"));
    // The count takes in the open window as well as the two that wait.
    EXPECT_EQ(Manager().PopupQueueCount(), 3);

    open.CloseWindow();
    // Closing again during the close has no effect: A is announced closed once, and C does not
    // open early.
    open.CloseWindow();
    first.CloseWindow();
    EXPECT_THAT(events, ElementsAre("+A", "+B", "-A", "+C", "-B"));
}

TEST_F(WindowSystemTest, PriorityOrdersTheDrawingWhileFadeAndBackKeyFollowTheLastOpened) {
    Request("High", {}, WindowPriority::Confirmation);
    Request("Low", {}, WindowPriority::Settings);
    // Low was opened last but is drawn below High, and the fade goes with Low because it is the
    // current window.
    EXPECT_THAT(Drawn(), ElementsAre("Fade", "Low", "High"));
    Request("NewerLow", {}, WindowPriority::Settings);
    EXPECT_THAT(Drawn(), ElementsAre("Low", "Fade", "NewerLow", "High"));

    // The back key takes the newest first, so NewerLow closes, then Low, and High remains.
    game.Back();
    game.Back();
    EXPECT_THAT(Drawn(), ElementsAre("Fade", "High"));
}

TEST_F(WindowSystemTest, FadeAndBlockerStandDirectlyBelowTheCurrentWindowAlsoWhilePaused) {
    Time::SetScale(0.f);
    Request("A");
    auto& second = Request("B");
    // C is closed as soon as it opens, so the fade and the blocker have to find their way back to
    // B.
    Request("C").CloseWindow();
    game.Wait(0.3);
    EXPECT_THAT(Drawn(), ElementsAre("A", "Fade", "B"));
    // Drawn leaves the blocker out, so its place is checked here: A is at 0, the blocker at 1, and
    // the fade and B follow.
    EXPECT_EQ(Manager().raycastsBlocker->GetNode().SiblingIndex(), 1);
    // The fade deepens with the number of windows: 175 of 255 with two open, and 150 once A is
    // alone again.
    EXPECT_NEAR(Manager().fade->Alpha(), 175 / 255.f, 1e-4);

    second.CloseWindow();
    // This window asks for neither fade nor blocker, so both are gone although A, which wants
    // them, is still open below.
    auto& clear = Request("Clear", {.showFade = false, .blockRaycasts = false});
    EXPECT_THAT(Drawn(), ElementsAre("A", "Clear"));
    EXPECT_THAT(Input::HitsAt({500, 500}), IsEmpty());

    clear.CloseWindow();
    game.Wait(0.3);
    EXPECT_NEAR(Manager().fade->Alpha(), 150 / 255.f, 1e-4);
    EXPECT_THAT(Input::HitsAt({500, 500}), ElementsAre(&Manager().raycastsBlocker->GetNode()));
}

TEST_F(WindowSystemTest, BackKeyThatNoWindowTakesRunsOneBackActionExceptInATutorial) {
    Names pressed;
    const auto addAction = [&pressed](const char* name, int priority) -> BackAction& {
        auto& action = Scenes::TopLevel().AddChild(name).Add<BackAction>(priority);
        action.onBackPress.AddListener([&pressed, name] { pressed.emplace_back(name); });
        return action;
    };
    addAction("low", 0);
    auto& first = addAction("first", 1);
    addAction("second", 1);

    // It does not close on the back key and lets the press through to the back actions.
    Request("Stays", {.closeOnBackAction = false});
    // Of the two actions with priority 1 the one added earlier runs. When it is inactive the other
    // takes over, and low does not get a turn.
    game.Back();
    first.SetActive(false);
    game.Back();

    auto& tutorial = Scenes::TopLevel().Add<RunningTutorial>();
    // The one object is registered for both parts that ITutorialStatus takes.
    ITutorialStatus::Register({tutorial, tutorial});
    Request("Closes");
    // A window still closes by the back key during a tutorial. The second press finds no window
    // that takes it, and no action runs.
    game.Back();
    game.Back();
    EXPECT_THAT(pressed, ElementsAre("first", "second"));
    EXPECT_THAT(Drawn(), ElementsAre("Fade", "Stays"));
}

TEST_F(WindowSystemTest, ARefusedCloseMayBeRepeatedAndADestroyedWindowMakesWay) {
    auto& stubborn = Request("A");
    auto& next = Request("B", Single);
    Request("C", Single);
    stubborn.refuses = true;
    // The refusal leaves no event and no half-closed state, so the next call closes A as if it
    // were the first.
    stubborn.CloseWindow();
    stubborn.refuses = false;
    stubborn.CloseWindow();

    // Destroying the node goes past CloseWindow, so there is no -B among the events, yet C gets
    // its turn.
    next.GetNode().Destroy();
    game.Wait(0.1);
    EXPECT_THAT(events, ElementsAre("+A", "+B", "-A", "+C"));
    EXPECT_EQ(Manager().PopupQueueCount(), 1);
}

TEST_F(WindowSystemTest, LeavingTheSceneEndsFadingRefusingWaitingAndLateWindows) {
    Request("Stubborn").refuses = true;
    Request("Waiting", Single);
    ShowHint();
    // The action leaves the scene and then asks for a popup there, while the confirmation itself
    // is still open. All of these windows have to go with the scene, and the confirmation may be
    // announced closed just once.
    Popups().Show_ConfirmationWindow("Leave?", [] {
        SceneManagerHelper::LoadMenu();
        Popups().Show_InfoPopup("Too late");
    });
    game.TapWhenReady("Confirm");
    game.Wait(0.05);

    ExpectNoTraceOfWindows();
    EXPECT_EQ(std::ranges::count(events, "-ConfirmationWindow"), 1);
    // Clearing the others must not give the waiting window a short turn on the way out.
    EXPECT_EQ(std::ranges::count(events, "+Waiting"), 0);
}

TEST_F(WindowSystemTest, NoOrderOfOpeningClosingAndLeavingStrandsAWindowOrTheBlocker) {
    // A fixed seed repeats the same moves on each run, so a failure can be reproduced from its
    // round.
    std::mt19937 random(7);
    const auto anyWindow = [&random]() -> Window* {
        // Collected anew for each pick, because the moves destroy windows. Waiting ones are
        // included, so they get closed and destroyed too.
        const auto all = Manager().layer->GetAllInChildren<Window>(IncludeInactive::Yes);
        return all.empty() ? nullptr : all[random() % all.size()];
    };
    // Two of the moves call anyWindow twice, once to ask and once to act. The picks may differ,
    // but nothing changes the windows in between, so the second is not null if the first was not.
    const std::vector<std::function<void()>> moves{
        [] { Request("Single", Single); },
        [&random] { Request("Additive", {}, static_cast<WindowPriority>(random() % 100)); },
        [] { ShowHint(); },
        [] { Popups().HideTutorialHintWindow(); },
        [&] { anyWindow() ? anyWindow()->CloseWindow() : void(); },
        [&] { anyWindow() ? anyWindow()->GetNode().Destroy() : void(); },
        [this] { game.Back(); },
        [] { SceneManagerHelper::LoadMenu(); },
    };

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        for (int move = 0; move < 12; ++move)
            moves[random() % moves.size()]();
        game.Wait(0.25);
        // After the random moves each remaining window is closed by hand. Closing one can open the
        // next in the queue, so the loop goes on until none is current.
        while (Window* current = Manager().CurrentActiveWindow()) {
            ASSERT_TRUE(current->IsActiveAndEnabled());
            ASSERT_EQ(Manager().raycastsBlocker->IsHitTarget(), current->blockRaycasts);
            // The window is destroyed when its close is over. The Ref turns empty then, where the
            // plain pointer would be left dangling.
            const Ref<Window> closing = current;
            current->CloseWindow();
            game.Until("the window to go", [&closing] { return !closing; }, 1.0);
        }
        game.Wait(0.25);
        ExpectNoTraceOfWindows();
    }
}

TEST_F(WindowSystemTest, APopupAskedForBetweenScenesIsHeldForTheMenu) {
    Scenes::Define("Empty", [](Node&) {});
    SceneManagerHelper::LoadScene("Empty");
    // The empty scene has no window controller, so the request is kept until one that takes held
    // requests appears.
    WindowController::WhenAvailable([](WindowController& popups) { popups.Show_InfoPopup("Held"); });
    game.Wait(0.1);
    EXPECT_THAT(events, IsEmpty());

    ReloadMenu();
    EXPECT_EQ(game.TextOf("InfoPopup/Description"), "Held");
    // The request was used up by the first menu, so a second load must not show the popup again.
    ReloadMenu();
    ExpectNoTraceOfWindows();
}

TEST_F(WindowSystemTest, AConfirmationActsBeforeItClosesAndTheBackKeyRunsNeitherAction) {
    const auto ask = [this] {
        // The list is emptied for each question, so that each round is compared from its own
        // opening on.
        events.clear();
        Popups().Show_ConfirmationWindow(
            "Sure?", [this] { events.emplace_back("yes"); }, [this] { events.emplace_back("no"); });
    };
    // The answer has to stand between the opening and the closing, as the action runs while the
    // window is still there.
    for (const auto& [button, answer] : {std::pair{"Confirm", "yes"}, {"Cancel", "no"}}) {
        ask();
        game.TapWhenReady(button);
        EXPECT_THAT(events, ElementsAre("+ConfirmationWindow", answer, "-ConfirmationWindow"));
    }
    ask();
    game.Back();
    EXPECT_THAT(events, ElementsAre("+ConfirmationWindow", "-ConfirmationWindow"));
}

TEST_F(WindowSystemTest, AHintThatStartsTheNextClosesOnlyItselfAndHidingPassesOverFadingOnes) {
    int presses = 0;
    ShowHint(true, [&presses] {
        ++presses;
        ShowHint();
    });
    // The place is read once and tapped twice by position. The second tap falls where the button
    // was while the first hint fades, and must not run the action again.
    const Vec2 button = game.Until("HintConfirm").WorldRect().Centre();
    game.Tap(button);
    game.Tap(button);
    game.Wait(0.3);
    EXPECT_EQ(presses, 1);
    // The hint opened by the action is left. Closing the pressed one must not take it along.
    EXPECT_EQ(Manager().ActiveWindowsCount(), 1);
    EXPECT_FLOAT_EQ(game.Get("HintBox").WorldRect().min.y, 200.f);

    ShowHint();
    // One call has to clear the hint that was open as well as the one just asked for.
    Popups().HideTutorialHintWindow();
    game.Wait(0.6);
    ExpectNoTraceOfWindows();
}

TEST_F(WindowSystemTest, AHintFadesInGameTimeSoThatAPauseHoldsItsFades) {
    Time::SetScale(0.f);
    ShowHint();
    // The driver's wait goes on while game time stands still, so the fade has had its chance to
    // move and has not.
    game.Wait(0.3);
    const CanvasGroup& box = *Manager().layer->Find("HintBox")->Get<CanvasGroup>();
    EXPECT_EQ(box.Alpha(), 0.f);

    Popups().HideTutorialHintWindow();
    game.Wait(0.3);
    EXPECT_EQ(Manager().ActiveWindowsCount(), 1) << "it stays open until its fade is over";

    Time::SetScale(1.f);
    game.Wait(0.3);
    ExpectNoTraceOfWindows();
}

TEST_F(WindowSystemTest, AGuidedConfirmationCanBePlayedThroughByTouch) {
    bool confirmed = false;
    Popups().confirmationWindow.Instantiate(*Manager().layer).Init("Buy?", [&] { confirmed = true; }, {}, true);
    // The hint lies over the confirmation at first, so neither of these taps may reach its
    // buttons.
    game.Tap("Confirm");
    game.Tap("Cancel");
    EXPECT_FALSE(confirmed);

    // The hint has to be confirmed before the button below it can be touched.
    game.TapWhenReady("HintConfirm");
    game.TapWhenReady("Confirm");
    game.Wait(0.6);
    EXPECT_TRUE(confirmed);
    ExpectNoTraceOfWindows();
}

TEST_F(WindowSystemTest, TheConfirmationPanelRunsOnlyTheChosenAction) {
    auto& panel = Instantiate(BuildConfirmPopup, Scenes::TopLevel());
    // One panel serves both rounds. It hides after the answer and is not destroyed, so it can be
    // opened again with new actions.
    for (const char* button : {"Confirm", "Cancel"}) {
        panel.Open("Sure?", [this] { events.emplace_back("yes"); }, [this] { events.emplace_back("no"); });
        game.TapWhenReady(button);
        EXPECT_FALSE(game.Sees("ConfirmPopup"));
    }
    EXPECT_THAT(events, ElementsAre("yes", "no"));
}

TEST_F(WindowSystemTest, TheNewsArePagedToTheirEndAndThenCountAsSeen) {
    // Set first, so that its being cleared at the end can only come from reading the news through.
    PlayerSettings::SetShowWhatsNewPopupScheduled(true);
    Popups().Show_WhatsNewWindow();
    game.Wait(0.3);
    // Done appears on the third page and not before, so the first two pages are left by Next.
    for (const char* page : {"1 / 3", "2 / 3"}) {
        EXPECT_EQ(game.TextOf("Counter"), page);
        EXPECT_FALSE(game.Sees("Done"));
        EXPECT_THAT(game.VisibleFaults(), IsEmpty());
        game.Tap("Next");
    }
    game.Tap("Done");
    EXPECT_FALSE(game.Sees("WhatsNewWindow"));
    EXPECT_FALSE(PlayerSettings::ShowWhatsNewPopupScheduled());
}

} // namespace
} // namespace Kestrun
