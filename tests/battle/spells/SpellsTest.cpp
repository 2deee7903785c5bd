/*
 * Casts spells in small battles and checks which targets they accept, what they preview and what
 * they leave behind. Previews are taken before the cast and compared with the same numbers as the
 * result, so the two cannot drift apart unnoticed. The tests reuse the effect helpers, since many
 * spells work by handing out, moving or removing effects.
 */
#include "battle/effects/EffectsTest.h"
#include "battle/spells/SpellAction.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using testing::ElementsAre;

class SpellsTest : public EffectsTest {
protected:
    // Enough mana for a test to cast several spells in one battle.
    SpellsTest() { HeroRow().heroMana = 9; }

    static Foe Warded() { return Foe("warded", 50).Passive(Effect::MagicBarrier); }

    // Asks for the change to one entity without casting. The entity need not be the target: a
    // spell aimed at one enemy can be previewed on its neighbour.
    static EntityChange Preview(SpellID spell, const Target& target, GameplayEntity& entity) {
        return SpellAction::CreateSpellAction(spell)->GetUseResult(target).GetEntityChange(entity);
    }
};

TEST_F(SpellsTest, EachIsDroppedOnOneKindOfTargetWhateverTaunts) {
    Encounter({Foe("ox", 20).Rolls(Side(Damage)), Warded().Passive(Effect::Taunt)});
    Begin();
    // A spent die gives Untap something to act on, and the shields do the same for Shatter. With
    // both enemies shielded, the second refuses Shatter because of its barrier and not for want of
    // a shield.
    HeroDie(0).AllowUse(false);
    Enemy(0).AddShield(1);
    Enemy(1).AddShield(1);

    using Spell = SpellID;
    const std::vector<std::pair<Target, std::vector<SpellID>>> accepted{
        {Hero(),
         {Spell::Reroll, Spell::Clockwork, Spell::Cleanse, Spell::Heal, Spell::Rest, Spell::Blessing, Spell::Monentum,
          Spell::Shield, Spell::SecondWind, Spell::Invigorate}},
        {Enemy(0),
         {Spell::PainTransfer, Spell::Mark, Spell::Weak, Spell::Shatter, Spell::Dissolve, Spell::GlobalDamage,
          Spell::Pressure, Spell::Headwind}},
        {Enemy(1), {}},
        {HeroDie(0), {Spell::Untap}},
        {EnemyDie(0), {Spell::Shackle}},
        {Target(), {}},
    };
    for (const auto& [target, spells] : accepted) {
        std::vector<SpellID> valid;
        for (const auto& row : content.spells.spells) {
            if (SpellAction::CreateSpellAction(row.spellID)->IsTargetValid(target))
                valid.push_back(row.spellID);
        }
        // Order counts too: the expected lists follow the order of the spell rows.
        EXPECT_EQ(valid, spells);
    }
}

TEST_F(SpellsTest, EffectSpellsTakeTheirNumbersFromTheRowAndPassMagicBarriers) {
    Encounter({Foe("ox", 20), Warded()});
    Begin();

    for (const SpellID spell : {SpellID::Blessing, SpellID::SecondWind, SpellID::Invigorate})
        Cast(spell, Hero());
    for (const SpellID spell : {SpellID::Mark, SpellID::Weak, SpellID::Pressure})
        Cast(spell, Enemy(0));

    EXPECT_EQ(Carried(Hero(), Effect::BlessedAll), (Numbers{30, 1}));
    EXPECT_EQ(Carried(Hero(), Effect::SecondWind), Numbers{30});
    EXPECT_EQ(Carried(Hero(), Effect::Invigorated), (Numbers{2, 1}));
    // The debuffs were cast on the ox alone, yet every enemy must carry them, including the one
    // behind a magic barrier.
    for (const auto& enemy : Enemies().EnemyList()) {
        EXPECT_EQ(Carried(*enemy, Effect::Mark), (Numbers{0, 2}));
        EXPECT_EQ(Carried(*enemy, Effect::Weak), (Numbers{0, 2}));
        EXPECT_EQ(Carried(*enemy, Effect::Stressed), Numbers{30});
    }
}

TEST_F(SpellsTest, HealRoundsUpAndMoldCutsItAndShieldUntilCleansed) {
    HeroRow().heroHealth = 25;
    Begin();
    Hero().SetHealth(1, false);
    Give<MoldEffect>(Hero(), 1);

    EXPECT_EQ(Preview(SpellID::Heal, Hero(), Hero()), EntityChange{.healthChange = 4});
    EXPECT_EQ(Preview(SpellID::Shield, Hero(), Hero()), EntityChange{.shieldChange = 15});
    // Cleanse stands between the two heals: the first gives 4 under Mold, the second 8 without it.
    // The shield is cast before the cleansing and so stays at 15.
    for (const SpellID spell : {SpellID::Heal, SpellID::Shield, SpellID::Cleanse, SpellID::Heal})
        Cast(spell, Hero());

    EXPECT_EQ(Hero().Health(), 1 + 4 + 8);
    EXPECT_EQ(Hero().Shield(), 15);
}

TEST_F(SpellsTest, RestRefillsWhateverItsRowSays) {
    Begin();
    Hero().DrainStamina(5);

    EXPECT_EQ(Preview(SpellID::Rest, Hero(), Hero()), EntityChange{.staminaChange = 5});
    Cast(SpellID::Rest, Hero());

    EXPECT_EQ(Hero().Stamina(), 6);
}

TEST_F(SpellsTest, RerollsAndFreeDiceLastForTheTurn) {
    HeroDice({Side(Damage).Costs(2), Side(Damage).Costs(2)});
    Begin();

    Cast(SpellID::Reroll, Hero());
    Cast(SpellID::Monentum, Hero());
    Use(0, Enemy());
    Use(1, Enemy());
    // Both dice cost 2 but are free this turn, and the extra rolls show as 32. After the turn ends
    // the cost is back, 6 - 2 = 4, and so are the usual 2 rolls.
    EXPECT_EQ(Hero().Stamina(), 6);
    EXPECT_EQ(Battle().heroDiceController->RollsLeft(HeroDie(1)), 32);

    EndTurn();
    Use(0, Enemy());
    EXPECT_EQ(Hero().Stamina(), 4);
    EXPECT_EQ(Battle().heroDiceController->RollsLeft(HeroDie(1)), 2);
}

TEST_F(SpellsTest, ClockworkRollsAgainWithoutEndingTheTurn) {
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 7)});
    Encounter({Foe("wolf", 20).Rolls(Side(Damage, 3))});
    Begin();
    Give<VenomEffect>(Hero(), 2);
    Use(0, Enemy());

    // Fixes the next roll to the second face, so the same die hits for 1 and then for 7: 20 - 8 =
    // 12.
    heroFaces = {2};
    Cast(SpellID::Clockwork, Hero());
    Use(0, Enemy());

    EXPECT_EQ(Enemy().Health(), 12);
    // Neither the wolf's 3 nor the venom's 2 has struck, which shows that no turn has passed.
    EXPECT_EQ(Hero().Health(), 20);
}

TEST_F(SpellsTest, UntapNeedsASpentDie) {
    Begin();
    EXPECT_FALSE(Cast(SpellID::Untap, HeroDie(0)));

    // Spends the die, without which the spell is refused.
    Sacrifice(0);
    EXPECT_TRUE(Cast(SpellID::Untap, HeroDie(0)));
    EXPECT_TRUE(HeroDie(0).CanBeUsed());
}

TEST_F(SpellsTest, ShackleHoldsOneDie) {
    Encounter({Foe("wolf", 20).Rolls(Side(Damage, 5)).Rolls(Side(Damage, 1))});
    Begin();

    Cast(SpellID::Shackle, EnemyDie(0, 0));
    EndTurn();

    // The die for 5 is held, so only the 1 gets through.
    EXPECT_EQ(Hero().Health(), 19);
}

TEST_F(SpellsTest, PainTransferMovesDebuffsOntoTheEnemysSchedule) {
    Begin();
    GiveAll(Hero(), {New<VenomEffect>(6), New<WeakEffect>(2), New<CriticalEffect>()});
    Give<WeakEffect>(Enemy(), 1);

    Cast(SpellID::PainTransfer, Enemy());
    EndTurn();

    // The venom left before it could tick on the hero and takes 6 from the enemy instead. Critical
    // is no debuff and stays. Weak adds up to 1 + 2 = 3 and loses one in the enemy's turn.
    EXPECT_EQ(Hero().Health(), 20);
    EXPECT_TRUE(Hero().HasEffect(Effect::Critical));
    EXPECT_EQ(Enemy().Health(), 94);
    EXPECT_EQ(Carried(Enemy(), Effect::Weak), (Numbers{0, 2}));
}

TEST_F(SpellsTest, ShatterNeedsAShield) {
    Begin();
    EXPECT_FALSE(Cast(SpellID::Shatter, Enemy()));

    Enemy().AddShield(7);
    EXPECT_EQ(Preview(SpellID::Shatter, Enemy(), Enemy()), EntityChange{.shieldChange = -7});
    Cast(SpellID::Shatter, Enemy());
    EXPECT_EQ(Enemy().Shield(), 0);
}

TEST_F(SpellsTest, DissolveStacksTheVenomOnItself) {
    Begin();
    // Without venom the cast is accepted but adds none.
    EXPECT_TRUE(Cast(SpellID::Dissolve, Enemy()));
    EXPECT_FALSE(Enemy().HasEffect(Effect::Venom));

    Give<VenomEffect>(Enemy(), 5);
    Cast(SpellID::Dissolve, Enemy());
    // Doubling a venom of 5 gives four turns at 2 each, not 10.
    EXPECT_EQ(Carried(Enemy(), Effect::Venom), (Numbers{8, 4}));
}

TEST_F(SpellsTest, GlobalDamageSparesMagicBarriersAndHitsATransformingEnemyOnce) {
    DefineEnemy(Foe("moth", 50));
    Encounter({Foe("grub", 50).Passive(Effect::Weed, {"moth"}), Warded(), Foe("wolf", 30), Foe("ox", 50)});
    Begin();
    Enemy(3).AddShield(4);

    EXPECT_EQ(Preview(SpellID::GlobalDamage, Enemy(0), Enemy(1)), EntityChange{});
    EXPECT_EQ(Preview(SpellID::GlobalDamage, Enemy(0), Enemy(3)), (EntityChange{-26, -4}));
    Cast(SpellID::GlobalDamage, Enemy(0));

    EXPECT_THAT(EnemyIDs(), ElementsAre("moth", "warded", "ox"));
    // The grub falls from 50 to 20 and becomes a moth that keeps the 20; a second hit of 30 would
    // have killed it. The wolf dies of exactly 30. The ox loses 4 shield and 26 health.
    EXPECT_THAT(EnemyHealths(), ElementsAre(20, 50, 24));
}

TEST_F(SpellsTest, HeadwindDrainsEveryoneWhileThereIsStaminaToDrain) {
    Encounter({Foe("ox", 20).Stamina(4), Warded()});
    Begin();

    EXPECT_EQ(Preview(SpellID::Headwind, Enemy(0), Enemy(0)), EntityChange{.staminaChange = -4});
    EXPECT_TRUE(Cast(SpellID::Headwind, Enemy(0)));

    // A magic barrier does not keep the stamina in. With nobody left to drain, the next cast is
    // refused.
    EXPECT_EQ(Enemy(1).Stamina(), 0);
    EXPECT_FALSE(Cast(SpellID::Headwind, Enemy(0)));
}

} // namespace
} // namespace Kestrun
