/*
 * Plays the whole game through a Driver and checks what the tutorials do for a given history of
 * levels won and tutorials completed. RestartWith writes that history through the live managers,
 * saves it and restarts, so the tests see what is decided from a loaded save. The managers are
 * singletons of the running game, so the menu is reached before they are used.
 */
#include "tutorial/TutorialManager.h"

#include "battle/GameplayController.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/LevelData.h"
#include "data/save/GameData.h"
#include "playtest/driver/Driver.h"
#include "tutorial/TutorialConst.h"

#include <gtest/gtest.h>

namespace Kestrun {
namespace {

using Playtest::Driver;

TutorialManager& Tutorials() {
    return *TutorialManager::Instance();
}

/// Starts again on a save in which these levels were won and these tutorials completed.
void RestartWith(Driver& game, int levelsWon, const std::vector<std::string>& completed = {}) {
    game.ReachMenu();
    for (int level = 1; level <= levelsWon; ++level)
        BattleManager::Instance()->GetLevelData(0, level)->Complete();
    for (const std::string& id : completed)
        Tutorials().Coordinator().MarkTutorialAsCompleted(id);
    // Saved before the restart, which would otherwise have no new progress to load.
    GameData::Save();
    game.Restart();
    game.ReachMenu();
}

TEST(TutorialManagerTest, APlayerWhoIsPastTheLastLessonGetsItsDieAndNoTutorials) {
    Driver game({.tutorials = TutorialVariant::EasyShort});
    RestartWith(game, 3);
    EXPECT_TRUE(Tutorials().Finished());
    EXPECT_FALSE(Tutorials().InProgress());
    EXPECT_TRUE(HeroManager::Instance()->IsHeroUnlocked(HeroID::sir_ralf));
    EXPECT_TRUE(DieManager::Instance()->IsDieUnlocked(TutorialConst::BitingShieldID));
}

TEST(TutorialManagerTest, NothingIsRegisteredOrRepairedOnceTheLastTutorialIsRecorded) {
    Driver game({.tutorials = TutorialVariant::EasyLong});
    RestartWith(game, 5, {"ThirdBattle"});
    EXPECT_TRUE(Tutorials().Finished());
    EXPECT_FALSE(Tutorials().Coordinator().SkipTutorial());
    // Five wins would be enough for the die by level count, as three were in the test above, but
    // the recorded tutorial keeps it locked.
    EXPECT_FALSE(DieManager::Instance()->IsDieUnlocked(TutorialConst::BitingShieldID));
}

TEST(TutorialManagerTest, SpellsAndStaminaAreOffUntilTheLevelsThatTeachThem) {
    struct Case {
        int level;
        bool spells;
        bool stamina;
    };
    // The flags do not add up from level to level: level 3 has spells without stamina, level 5
    // stamina without spells.
    for (const auto [level, spells, stamina] : {Case{2, false, false}, Case{3, true, false}, Case{5, false, true}}) {
        SCOPED_TRACE(level);
        // A new game for each case, so that no battle inherits the state of the one before.
        Driver game({.tutorials = TutorialVariant::EasyLong});
        RestartWith(game, 1, {"OpenSilverChest", "HeroUpgrade"});
        game.EnterBattle({.level = level, .dice = {TutorialConst::YellowDieID}});
        game.Wait(0.1);
        EXPECT_EQ(!GameplayController::Instance()->SpellsDisabled(), spells);
        EXPECT_EQ(!GameplayController::Instance()->StaminaDisabled(), stamina);
        EXPECT_EQ(TutorialStatus().SpellsUnlocked(), spells);
        EXPECT_FALSE(TutorialStatus().InProgress());
    }
}

TEST(TutorialManagerTest, SkippingFreesTheMenuForGood) {
    Driver game({.tutorials = TutorialVariant::EasyLong});
    game.ReachMenu();
    // Without a tutorial waiting for a tap, the checks after skipping would prove nothing.
    ASSERT_EQ(game.AwaitCue(), Driver::Cue::Tap);
    ASSERT_TRUE(TutorialStatus().InProgress());

    Tutorials().Skip();
    EXPECT_EQ(game.AwaitCue(), Driver::Cue::None);
    EXPECT_FALSE(game.Sees("TutorialHintWindow"));
    // Nothing is saved by hand here, unlike in RestartWith: the skip has to outlast the restart by
    // itself.
    game.Restart();
    game.ReachMenu();
    EXPECT_TRUE(TutorialStatus().Finished());
}

} // namespace
} // namespace Kestrun
