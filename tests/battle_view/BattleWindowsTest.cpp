/*
 * Checks the windows opened over a battle and the hero window in the menu: what they show, how
 * they page, and how pausing governs time. Enemies are killed while a window is open, to see that
 * its pager follows the living without pulling the shown page away. Windows need a moment to open
 * and close, so many steps use TapWhenReady or a wait.
 */
#include "BattleScreenTest.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle_view/tooltips/EffectDescription.h"
#include "battle_view/tooltips/ExtendedDieSideDescription.h"
#include "battle_view/windows/BattleWindowLayouts.h"
#include "battle_view/windows/DieWallsPopup.h"
#include "battle_view/windows/EntitySelector.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

class BattleWindows : public BattleScreenTest {
protected:
    std::string Title() const { return game.TextOf("Frame/Title"); }
    std::size_t EffectRows() const { return game.Get("EntityInfoWindow").GetAllInChildren<EffectDescription>().size(); }
};

TEST_F(BattleWindows, TheEnemyWindowPagesOverThoseThatAreLeft) {
    Face({"barrow_rat", "gloom_wolf", "toll_goblin", "mad_boar"});
    const std::string wolf = Enemy(1).Name();
    const std::string boar = Enemy(3).Name();
    // Whatever effects the two arrive with are removed, so that the row counts below depend only
    // on what the test adds.
    Enemy(1).ClearAllEffects();
    Enemy(3).ClearAllEffects();
    Enemy(3).AddEffect(std::make_shared<WeakEffect>(2));
    Enemy(3).AddShield(3);

    // Cards are numbered from 1 in the driver's names, so this is Enemy(1).
    game.Tap("EnemyCard#2");
    EXPECT_EQ(Title(), wolf);
    EXPECT_EQ(game.TextOf("Pager/Counter"), "2 / 4");
    EXPECT_FALSE(game.Sees("EntityInfoWindow/Mana"));

    // The later index goes first, so that the removal does not shift the other. The wolf and the
    // boar then stand at indices 0 and 1.
    Kill(Enemy(2));
    Kill(Enemy(0));
    game.TapWhenReady("Pager/Next");
    EXPECT_EQ(Title(), boar);
    EXPECT_EQ(game.TextOf("Pager/Counter"), "2 / 2");
    EXPECT_EQ(EffectRows(), 1u) << "the shield's timer has no row";

    // This is now the boar, whose page is open. The page stays until the player turns it; then the
    // wolf is the only one left and the arrows go.
    Kill(Enemy(1));
    game.Wait(1.0);
    EXPECT_EQ(Title(), boar);
    game.Tap("Pager/Next");
    EXPECT_EQ(Title(), wolf);
    EXPECT_EQ(EffectRows(), 0u);
    EXPECT_FALSE(game.Sees("Pager/Next"));
}

TEST_F(BattleWindows, TheDieWindowMarksTheRolledSideAndPagesOverTheDiceThatAreLeft) {
    Face({"barrow_rat", "gloom_wolf", "barrow_rat"});
    const std::string wolf = Enemy(1).Name();
    GameplayDie& die = *Enemy(0).AssignedDice().back();
    game.Tap(die.GetNode());
    EXPECT_EQ(Title(), Enemy(0).Name());
    const auto& sides = game.Get("DieWallsPopup").Get<DieWallsPopup>()->sideDescriptions;
    // Exactly one side may be lit, the one rolled, so the other faces are checked to be dark as
    // well.
    for (int face = 0; face < Die::FaceCount; ++face)
        EXPECT_EQ(sides.at(static_cast<std::size_t>(face))->rolledHighlight->IsActiveSelf(),
                  face == die.RolledSideID());
    EXPECT_EQ(sides.back()->sideNumberLabel->GetText(), "NO. VI");

    Kill(Enemy(2));
    Kill(Enemy(0));
    // Both neighbours are dead, so one step back from the first enemy's die has to land on the
    // wolf's.
    game.TapWhenReady("Selector/Previous");
    EXPECT_EQ(Title(), wolf);

    game.Back();
    game.Wait(1.0);
    game.Tap(HeroDie(1).GetNode());
    game.TapWhenReady("Selector/Next");
    // A hero's die is titled with its own name, an enemy's die with the name of its owner.
    EXPECT_EQ(Title(), DieManager::Instance()->GetDie(HeroDie(2).DieID())->NameTranslation());
}

TEST_F(BattleWindows, TheEntitySelectorStartsOnTheGivenEnemyAndWrapsAround) {
    Face({"barrow_rat", "gloom_wolf"});
    EntitySelector& selector = Instantiate(BuildEntitySelector, WindowController::Instance()->GetNode());
    selector.GetNode().SetAnchor(Anchor::Centre(900, 150));
    // Starts on the last of the two, so that a single step forward has to wrap around to the
    // first.
    selector.SetEntities(Enemies().EnemyList(), Enemy(1));
    EXPECT_EQ(selector.GetCurrentObject().entity, &Enemy(1));
    game.TapWhenReady("Selector/Next");
    EXPECT_EQ(selector.GetCurrentObject().entity, &Enemy(0));
}

TEST_F(BattleWindows, TheBackKeyPausesAndResumesTheBattle) {
    Face({"barrow_rat"});
    game.Back();
    game.Until("PauseWindow");
    EXPECT_EQ(Time::Scale(), 0.f);
    game.Back();
    // The driver's waits go on at a time scale of 0, so a window can still open and close while
    // the battle stands still.
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("PauseWindow"));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(BattleWindows, TheMenuShowsAHerosPlainFiguresAndALockedHeroThoseThatItStartsWith) {
    game.ReachMenu();
    for (const HeroID id : {HeroID::sir_ralf, HeroID::jarvo}) {
        SCOPED_TRACE(EnumName(id));
        const auto& content = *ContentHeroes::Instance().GetHero(id);
        const int tier = GameData::GetHeroData(id).UnlockedTier();
        EXPECT_EQ(tier, id == HeroID::jarvo ? 0 : 1);
        // A locked hero has tier 0, for which the window shows the figures of tier 1: max(0, 1) =
        // 1.
        const auto& figures = *content.GetHeroTier(std::max(tier, 1));

        WindowController::Instance()->ShowEntityInfo(content);
        game.Until("EntityInfoWindow");
        EXPECT_EQ(game.TextOf("EntityInfoWindow/Health/Value"), std::to_string(figures.heroHealth));
        EXPECT_EQ(game.TextOf("EntityInfoWindow/Stamina/Value"), std::to_string(figures.heroStamina));
        EXPECT_EQ(game.TextOf("EntityInfoWindow/Mana/Value"), std::to_string(figures.heroMana));
        game.Back();
        game.UntilGone("EntityInfoWindow");
    }
}

TEST_F(BattleWindows, PauseStopsTimeUntilTheBattleIsResumedOrLeft) {
    Face({"barrow_rat"});
    game.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0.f);
    game.TapWhenReady("Resume");
    EXPECT_EQ(Time::Scale(), 1.f);

    game.TapWhenReady("Pause");
    game.TapWhenReady("PauseWindow/Glossary");
    // Long enough for the pause window to close behind the glossary; that closing must not set
    // time going again.
    game.Wait(1.0);
    EXPECT_EQ(Time::Scale(), 0.f);
    game.TapWhenReady("GlossaryWindow/Close");
    // Closing the glossary leads straight back into the battle and not to the pause window.
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(game.Sees("PauseWindow"));

    game.TapWhenReady("Pause");
    game.TapWhenReady("Leave");
    game.TapWhenReady("Cancel");
    // Calling off the departure returns to the pause, so time must still stand.
    EXPECT_EQ(Time::Scale(), 0.f);

    game.TapWhenReady("Leave");
    game.TapWhenReady("Confirm");
    game.Until("the menu", [] { return !GameplayController::Instance(); });
    // The scale applies to the whole game: left at 0, it would freeze the menu too.
    EXPECT_EQ(Time::Scale(), 1.f);
    // A battle that was given up counts as neither won nor lost, so it leaves no result.
    EXPECT_FALSE(BattleManager::Instance()->LastGameResultData());
}

} // namespace
} // namespace Kestrun
