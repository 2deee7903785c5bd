/*
 * Drags spells out of the drawer onto heroes, enemies and dice and checks what a cast changes and
 * what a refused one leaves alone. Each test starts from the same stock of charges, mana and
 * shield, so results can be compared with fixed numbers. A cast consists of picking the spell up,
 * moving to a target and letting go, and the helpers split it there so that a test can look or
 * interfere while the spell is held.
 */
#include "BattleScreenTest.h"
#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/commands/UseSpellCommand.h"
#include "battle_view/hud/GameplayHeroUI.h"
#include "battle_view/spells/SpellDragController.h"
#include "battle_view/spells/SpellView.h"
#include "battle_view/spells/SpellsPanel.h"
#include "data/spells/SpellManager.h"

#include <algorithm>

namespace Kestrun {
namespace {

class SpellsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        game.ReachMenu();
        // Brings the stock to exactly two charges whatever it was before: a spell with none gets
        // 2, one with five gets -3.
        for (const SpellID spell : {SpellID::Shield, SpellID::Shatter, SpellID::Shackle})
            SpellManager::Instance()->GetSpell(spell)->AddCharges(2 - Charges(spell));
        Face({"barrow_rat", "gloom_wolf"});
        // With three mana and no shield, one cast of Shield reads as "2 / 3", and any shield on
        // the hero must come from the spell.
        Battle().Hero().InitMana(3);
        Battle().Hero().RemoveShield();
    }

    static int Charges(SpellID spell) { return SpellManager::Instance()->GetSpell(spell)->Charges(); }
    static SpellsPanel& Drawer() { return *GameplayHeroUI::Instance()->spellsPanel; }

    void Drop(const Playtest::Spot& spot) const {
        game.MoveTo(spot);
        game.Release();
        game.Wait(0.5);
    }

    void Cast(SpellID spell, const Playtest::Spot& spot) const {
        game.PickUpSpell(spell);
        Drop(spot);
    }
};

TEST_F(SpellsTest, ADragCastsOnTheHeroOnAnEnemyAndOnADie) {
    game.PickUpSpell(SpellID::Shield);
    EXPECT_FALSE(Drawer().IsShown());
    EXPECT_TRUE(game.Sees("Tooltip/Spell"));
    Drop("HeroCard");
    EXPECT_GT(Battle().Hero().Shield(), 0);
    EXPECT_EQ(game.TextOf("BottomPanel/Mana"), "2 / 3");
    EXPECT_FALSE(game.Sees("Tooltip"));

    Enemy(0).AddShield(3);
    Enemy(1).AddShield(3);
    // Names on screen count from one and the rules from zero, so "EnemyCard#2" is Enemy(1). The
    // first enemy's untouched shield shows that the spell hit its target alone.
    Cast(SpellID::Shatter, "EnemyCard#2");
    EXPECT_EQ(Enemy(0).Shield(), 3);
    EXPECT_EQ(Enemy(1).Shield(), 0);

    GameplayDie& die = *Enemy(0).AssignedDice().front();
    Cast(SpellID::Shackle, die.GetNode());
    EXPECT_TRUE(die.Shackled());

    // Each of the three spells was cast once, so each has one of its two charges left.
    game.Tap("BottomPanel/Spells");
    game.Wait(0.5);
    for (const std::string spell : {"Shield", "Shatter", "Shackle"})
        EXPECT_EQ(game.TextOf("SpellList/" + spell + "/Charges"), "1") << spell;
}

TEST_F(SpellsTest, ThePreviewSurvivesAMoveStraightFromADieOntoACard) {
    game.PickUpSpell(SpellID::Shield);
    game.MoveTo(HeroDie(1).GetNode());
    // A move of no duration jumps from the die to the card. Leaving the die must not wipe out the
    // preview that entering the card has just set.
    game.MoveTo("HeroCard", 0.0);
    EXPECT_TRUE(game.Sees("HeroCard/ShieldAmount"));
}

TEST_F(SpellsTest, TheOpenDrawerLeavesTheHeroAndItsDiceInSight) {
    game.Tap("BottomPanel/Spells");
    game.Wait(0.5);
    ASSERT_TRUE(Drawer().IsShown());
    // None of the places a spell or die may be needed at can lie under the open drawer, and each
    // must be visible as well.
    const Rect drawer = Drawer().GetNode().WorldRect();
    for (const char* name : {"HeroCard", "HealthBall", "StaminaBall", "DiceDetectionArea", "EnemyCard"}) {
        EXPECT_TRUE(game.Get(name).WorldRect().Intersection(drawer).IsEmpty()) << name;
        EXPECT_TRUE(game.Sees(name)) << name;
    }
    // Spells leave it only upwards, which a player cannot guess.
    EXPECT_EQ(game.TextOf("SpellsPanel/DragHint/Text"), "Drag a spell up to cast it");
    EXPECT_TRUE(game.Sees("SpellsPanel/DragHint/Text"));

    // A drawer that stays open lets the spell through to the hero.
    Drawer().autoHidingEnabled = false;
    Cast(SpellID::Shield, "HeroCard");
    EXPECT_TRUE(Drawer().IsShown());
    EXPECT_GT(Battle().Hero().Shield(), 0);
}

TEST_F(SpellsTest, ARefusedDropCostsNothing) {
    int manaWarnings = 0;
    const auto listening = GameplayEvents::OnNotEnoughMana.Subscribe([&] { ++manaWarnings; });

    // An enemy is no target for Shield, and neither is an empty spot of the screen. Both drops
    // leave all three mana.
    Cast(SpellID::Shield, "EnemyCard");
    Cast(SpellID::Shield, Vec2(540, 960));
    EXPECT_EQ(Battle().Hero().CurrentMana(), 3);

    game.PickUpSpell(SpellID::Shield);
    game.MoveTo("HeroCard");
    // Another spell's command is started while Shield hovers over the hero. Letting go then must
    // not cast it, which the unchanged charges and the missing shield confirm at the end.
    GameplayCore::Instance()->ExecuteCommand(std::make_shared<UseSpellCommand>(SpellID::Shatter, Enemy(0)));
    game.Release();
    game.Wait(0.5);

    // Without mana, the warning belongs to a drop that would otherwise have worked. The wrong
    // target gives none and the right one gives exactly one.
    Battle().Hero().InitMana(0);
    Cast(SpellID::Shield, "EnemyCard");
    EXPECT_EQ(manaWarnings, 0);
    Cast(SpellID::Shield, "HeroCard");
    EXPECT_EQ(manaWarnings, 1);

    EXPECT_EQ(Charges(SpellID::Shield), 2);
    EXPECT_EQ(Battle().Hero().Shield(), 0);
    EXPECT_FALSE(SpellDragController::Instance()->IsDragging());
}

TEST_F(SpellsTest, ChargedSpellsComeFirstAndOnlyTheyLeaveTheDrawer) {
    EXPECT_TRUE(std::ranges::is_sorted(Drawer().SpellViews(), std::greater(),
                                       [](const auto& view) { return view->Spell().Charges(); }));
    game.PickUpSpell(SpellID::Headwind);
    EXPECT_EQ(Drawer().GetHeldSpell(), nullptr);
    game.Release();

    game.ScrollTo("SpellList/Shield");
    const Vec2 icon = Playtest::Spot("SpellList/Shield/Icon").Point();
    const float listAtFirst = Drawer().spellViewsParent->Position().x;
    game.Press(icon);
    // Shield has charges, so here the direction decides: 200 sideways against 100 along the other
    // axis scrolls the list and lifts no spell. The list has to follow by more than half of the
    // way.
    game.MoveTo(icon + Vec2(-200, 100));
    EXPECT_EQ(Drawer().GetHeldSpell(), nullptr);
    EXPECT_LT(Drawer().spellViewsParent->Position().x, listAtFirst - 100);
    game.Release();

    GameplayCore::Instance()->FinishPlayerPhase();
    game.Wait(0.5);
    EXPECT_FALSE(Drawer().IsShown());
}

TEST_F(SpellsTest, TheBattleCanBeLeftInTheMiddleOfADrag) {
    game.PickUpSpell(SpellID::Shatter);
    game.MoveTo("EnemyCard");
    // The battle goes away while the pointer is still down. The release comes afterwards and must
    // neither fail nor use up a charge.
    Battle().LoadMenu();
    game.Wait(0.5);
    Drop(Vec2(540, 1500));
    EXPECT_EQ(Charges(SpellID::Shatter), 2);
}

} // namespace
} // namespace Kestrun
