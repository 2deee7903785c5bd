/*
 * Puts single steps of the menu's tutorial into a running menu and checks what they do to the
 * hand, the hint and the player's taps. The fixture takes the game to the menu, and a test then
 * builds a step, calls its Start and taps through the driver as a player would. Much of it is
 * about order: what is already on the screen when Start throws, and what is still there when a
 * step completes. The tests about levels and the battle button open the map first.
 */
#include "engine/render/Graphic.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "playtest/driver/Driver.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/menu/scene/LevelSelectionTutorial.h"
#include "tutorial/menu/scene/MainMenuTutorialController.h"
#include "tutorial/menu/steps/MenuTutorialSequence.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

namespace Kestrun::Tutorial {
namespace {

using testing::ElementsAre;
using Steps = MenuTutorialSequence;

/// One step of the menu at a time, in a game whose tutorials are over.
class MenuStepsTest : public testing::Test {
protected:
    MenuStepsTest() { game.ReachMenu(); }

    void OpenMap() const {
        game.TapWhenReady("SelectWorld");
        game.Until("Level1");
    }

    static LevelSelectionTutorial& Map() { return *TutorialManager::Instance()->levelSelectionTutorial; }
    static Node& Hand() { return *MainMenuTutorialController::Instance()->pointingHand; }

    // A hint that is closing counts as gone, even while the manager still lists it. Null means
    // that no hint is up, so a caller that dereferences the result must have opened one.
    static TutorialHintWindow* OpenHint() {
        for (Window* window : WindowManager::Instance()->ActiveWindows()) {
            if (auto* hint = dynamic_cast<TutorialHintWindow*>(window); hint && !hint->IsClosing())
                return hint;
        }
        return nullptr;
    }

    Playtest::Driver game;
    std::vector<std::string> notes;
};

TEST_F(MenuStepsTest, APageButtonIsPointedAtFromItsOwnHeightAboveItsMiddle) {
    Steps::MenuButtonStep step(MenuScreenType::HERO);
    step.Start();
    Node& tab = MenuController::Instance()->GetButton(MenuScreenType::HERO)->GetNode();

    EXPECT_EQ(Hand().Parent(), &tab);
    // The full height, where the hand on a chest's buy button gets half of it: a tab 200 units
    // high puts the hand at (0, 200).
    EXPECT_EQ(Hand().AnchoredPosition(), Vec2(0.f, tab.Size().y));
    game.Tap("HeroTab");
    EXPECT_EQ(MenuController::Instance()->CurrentActiveScreenType(), MenuScreenType::HERO);
}

TEST_F(MenuStepsTest, APageWithoutAButtonIsAnErrorOnceTheHintIsUp) {
    Steps::MenuButtonStep step(MenuScreenType::NONE, "new_tutorial_hero_upgrade_1");
    EXPECT_THROW(step.Start(), std::invalid_argument);
    // Start opens the hint before it fails over the button, so the hint stays behind when it
    // throws, while the hand has not been shown.
    EXPECT_NE(OpenHint(), nullptr);
    EXPECT_FALSE(Hand().IsActiveSelf());
}

TEST_F(MenuStepsTest, TheHandTurnsAQuarterForEachDirectionAndKnowsNoOther) {
    MainMenuTutorialController& guide = *MainMenuTutorialController::Instance();
    Node& tab = MenuController::Instance()->GetButton(MenuScreenType::HERO)->GetNode();
    const std::pair<DirectionPointing, float> turns[] = {{DirectionPointing::LeftUp, 0.f},
                                                         {DirectionPointing::LeftDown, 90.f},
                                                         {DirectionPointing::RightDown, 180.f},
                                                         {DirectionPointing::RightUp, 270.f}};
    for (const auto& [direction, degrees] : turns) {
        // The same hand is turned again in each pass, so the angle must be set and not added:
        // added turns would give 0, 90, 270 and 540.
        guide.ShowPointingHandOnParent(tab, {}, direction);
        EXPECT_EQ(Hand().Rotation(), degrees);
    }
    try {
        guide.ShowPointingHandOnParent(tab, {}, static_cast<DirectionPointing>(4));
        ADD_FAILURE() << "A fifth direction was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "direction");
    }
}

TEST_F(MenuStepsTest, TheBattleButtonCompletesItsStepThenDoesItsWorkThenClosesItsHint) {
    OpenMap();
    game.TapWhenReady("Level1");
    game.Until("Battle");
    // Notes whether the hint is up at the moment of the call, so the list shows both the order of
    // the two events and that the hint outlasts them.
    const auto noteWithHint = [this](std::string what) {
        notes.push_back(OpenHint() ? what + " under the hint" : what);
    };
    Map().OverrideBattleButtonAction([&] { noteWithHint("work"); });
    Steps::BattleButtonStep step("new_tutorial_hero_upgrade_8");
    step.OnCompleted.AddListener([&] { noteWithHint("completed"); });
    step.Start();
    game.Wait(0.5);

    const TutorialHintWindow& hint = *OpenHint();
    EXPECT_LT(hint.hintBoxRect->WorldRect().Centre().y, 960.f) << "at the bottom";
    EXPECT_FALSE(hint.shadowTop->IsHitTarget());
    // World y grows upwards: a box that ends at 450 is clear of a button that begins at 500, one
    // that ends at 520 is not.
    EXPECT_GT(game.Get("Battle").WorldRect().min.y, hint.hintBoxRect->WorldRect().max.y) << "The hint hides the button";
    game.Tap("Battle");
    EXPECT_THAT(notes, ElementsAre("completed under the hint", "work under the hint"));
    EXPECT_EQ(OpenHint(), nullptr);
}

TEST_F(MenuStepsTest, TheLevelsHandStaysBesideTheDetailsThatItOpened) {
    OpenMap();
    Steps::SelectLevelStep step(1);
    step.Start();
    game.Tap("Level1");
    game.Until("Battle");
    EXPECT_TRUE(game.Sees("Level1/TutorialHand"));
}

TEST_F(MenuStepsTest, TheLevelToTapCannotBeLeftAndLostByGoingBack) {
    OpenMap();
    bool completed = false;
    Steps::SelectLevelStep step(1);
    step.OnCompleted.AddListener([&] { completed = true; });
    step.Start();
    game.Tap(Map().backButton->GetNode());
    game.Wait(1.0);
    // Had the map closed, opening it again would show new level items, and the step would wait for the old one.
    if (!game.Sees("Level1"))
        OpenMap();
    // Looked up afresh, so a step that still waits for a former item shows up as `completed`
    // staying false.
    game.Tap(game.Get("Level1"));
    EXPECT_TRUE(completed);
}

TEST_F(MenuStepsTest, ALevelThatTheMapDoesNotShowIsOutOfRangeOnceTheHintIsUp) {
    OpenMap();
    Steps::SelectLevelStep step(99, "new_tutorial_hero_upgrade_7");
    EXPECT_THROW(step.Start(), std::out_of_range);
    EXPECT_NE(OpenHint(), nullptr);
}

} // namespace
} // namespace Kestrun::Tutorial
