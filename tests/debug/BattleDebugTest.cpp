/*
 * Drives the battle's debug panel through its buttons and compares the result with the live battle
 * objects. The fixture opens a battle against three enemies with the debug tools on and leaves the
 * panel open, so each test starts by pressing a menu or an action. Menus such as "Hero effects"
 * fill a list whose buttons are then pressed in turn. ForcedResultTest runs the same set-up once
 * for a win and once for a loss.
 */
#include "battle/dice/DieSide.h"
#include "battle/effects/EntityEffect.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/BattleScreenTest.h"
#include "data/campaign/BattleManager.h"
#include "data/spells/Spell.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/controls/Button.h"

#include <gmock/gmock.h>

namespace Kestrun {
namespace {

using testing::ElementsAre;

class BattleDebugTest : public BattleScreenTest {
protected:
    BattleDebugTest() {
        // The tools are switched on before the battle is built, and the panel's toggle is tapped
        // last, once it is ready.
        game.SwitchOnDebugTools();
        Face({"undead_1", "undead_1", "undead_1"});
        game.TapWhenReady("BattleDebug/Toggle");
    }

    // The button may lie outside the visible part of its list, so it is scrolled into view before
    // the tap.
    void Press(std::string_view button) const {
        const std::string name = fmt::format("BattleDebug/{}", button);
        game.ScrollTo(name);
        game.TapWhenReady(name);
    }

    std::vector<Button*> ButtonsOf(std::string_view list) const { return game.Get(list).GetAllInChildren<Button>(); }
};

TEST_F(BattleDebugTest, EachTargetGetsAnEffectOfItsOwn) {
    using enum EntityEffectType;
    Press("Enemy effects");
    EXPECT_EQ(ButtonsOf("BattleDebug/Effects").size(), 36U);
    Press("Venom");
    Press("ShackleEffect");
    for (const std::size_t index : {0U, 1U, 2U}) {
        EXPECT_EQ(Enemy(index).EffectValue(Venom), 20);
        EXPECT_TRUE(Enemy(index).IsDieShackled(*Enemy(0).AssignedDice().front()));
    }
    // Equal values are not enough: one effect object shared by two enemies would let a change on
    // one show up on the other.
    EXPECT_NE(Enemy(0).GetEffect(Venom), Enemy(1).GetEffect(Venom));
    EXPECT_FALSE(Battle().Hero().HasEffect(Venom));

    Press("Hero effects");
    Press("Invigorated");
    EXPECT_EQ(Battle().Hero().EffectValue(Invigorated), 2);
    EXPECT_FALSE(Enemy(0).HasEffect(Invigorated));

    game.Tap("BattleDebug/Toggle");
    // Closing and opening again returns to the main buttons and forgets the effect list that was
    // open.
    game.Tap("BattleDebug/Toggle");
    EXPECT_TRUE(game.Sees("MainButtons"));
    EXPECT_FALSE(game.Sees("BattleDebug/Effects"));
}

TEST_F(BattleDebugTest, TheBattleGoesOnWithEveryEffectOnEverybody) {
    for (const char* menu : {"Hero effects", "Enemy effects"}) {
        Press(menu);
        // Clicks are raised directly, so no button needs to be scrolled to or be within reach of a
        // touch.
        for (Button* button : ButtonsOf("BattleDebug/Effects"))
            button->OnClick().Raise();
    }
    EXPECT_TRUE(Battle().Hero().HasEffect(EntityEffectType::Blooming));
    game.Tap("BattleDebug/Toggle");
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    // Playing on after the fault check lets the effects act during real moves, where a clash
    // between them would show.
    game.PlayMoves(6);
}

TEST_F(BattleDebugTest, ChangesTheRolledSides) {
    using enum DieActionType;
    GameplayDie& die = *Battle().Hero().AssignedDice().front();
    // Reads the die afresh at each call, so the same lambda serves after every press.
    const auto actions = [&] {
        return std::pair(die.GetActionType(DieActionNumber::First), die.GetActionType(DieActionNumber::Second));
    };
    Press("Keywords");
    EXPECT_EQ(ButtonsOf("KeywordList").size(), 16U);
    Press("Composed");
    EXPECT_THAT(die.TemporaryKeywords(), ElementsAre(DieActionKeyword::Composed));

    // A known second action shows how far the side buttons reach: they replace the first action
    // and leave Damage in place. Another of the hero's dice changes as well.
    die.RolledSide().SetActionType(DieActionNumber::Second, Damage);
    for (const auto& [button, type] : {std::pair("Stamina sides", RegenStamina), std::pair("Drain sides", DrainStamina),
                                       std::pair("Shackle sides", DebuffShackle)}) {
        Press(button);
        EXPECT_EQ(actions(), std::pair(type, Damage));
        EXPECT_EQ(HeroDie(2).GetActionType(DieActionNumber::First), type);
    }

    Press("Die actions");
    EXPECT_FALSE(game.Sees("KeywordList"));
    EXPECT_EQ(ButtonsOf("DieActions").size(), 46U);
    EXPECT_EQ(ButtonsOf("DieActions").back()->GetNode().Name(), "None");
    Press("RegenStamina");
    // Unlike the side buttons, an entry of this list clears the second action too, so Damage
    // becomes None.
    EXPECT_EQ(actions(), std::pair(RegenStamina, None));
    Press("None");
    EXPECT_EQ(actions(), std::pair(None, None));
}

TEST_F(BattleDebugTest, RefillsManaAndAddsSpells) {
    HeroEntity& hero = Battle().Hero();
    hero.InitMana(5);
    // Draining 4 of 5 leaves 1, so the refill has something to do.
    hero.DrainMana(4);
    Press("Refill mana");
    EXPECT_EQ(hero.CurrentMana(), 5);

    const auto spells = SpellManager::Instance()->SpellList();
    // The result is used without a check, so the spell list must hold at least one premium spell.
    const Ref<Spell> premium = *std::ranges::find_if(spells, [](auto& spell) { return spell->IsPremium(); });
    const int before = premium->Charges();
    Press("Add spells");
    EXPECT_EQ(premium->Charges(), before + 1);
}

class ForcedResultTest : public BattleDebugTest, public testing::WithParamInterface<GameResult> {};

TEST_P(ForcedResultTest, OnlyTheFirstCounts) {
    std::vector<GameResult> results;
    // The subscription lasts as long as the token, which must therefore stay in scope until the
    // results are compared.
    const auto token =
        BattleManager::Instance()->GameFinished.Subscribe([&](GameResult result) { results.push_back(result); });
    game.TapWhenReady(GetParam() == GameResult::Win ? "MainButtons/Win" : "MainButtons/Lose");
    // One of these calls repeats the result and the other contradicts it. Neither may announce
    // anything, so the list keeps its single entry.
    Battle().DebugForceWin();
    Battle().DebugForceLose();
    EXPECT_THAT(results, ElementsAre(GetParam()));
    game.Until("Summary/Back");
}

INSTANTIATE_TEST_SUITE_P(Results, ForcedResultTest, testing::Values(GameResult::Win, GameResult::Lose));

} // namespace
} // namespace Kestrun
