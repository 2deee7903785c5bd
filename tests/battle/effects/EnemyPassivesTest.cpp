/*
 * Sets up small encounters in which the enemies carry passive effects, plays dice and whole turns
 * against them, and compares health, effects and the line-up with numbers worked out by hand. The
 * passives come from rows of strings, as the content tables would give them. Enemies are addressed
 * by their current index, so a death or a spawn shifts the indices that later steps use.
 */
#include "battle/effects/EffectsTest.h"
#include "battle/effects/passives/HealthPassives.h"
#include "battle/phases/EnemyActionsPhase.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using testing::ElementsAre;

class EnemyPassivesTest : public EffectsTest {
protected:
    // Rows name the moth only by its ID, so it has to be defined before a battle can spawn it or
    // turn something into it.
    EnemyPassivesTest() { DefineEnemy(Foe("moth", 30).Rolls(Side(Damage, 3))); }

    // With 11 health, half is 5.5: at 6 it is still a grub, at 5 it transforms.
    static Foe Grub() { return Foe("grub", 11).Passive(Effect::Weed, {"moth"}); }
    /// An attack that can be repeated at will.
    static Side Jab(int damage) { return Side(Damage, damage).With(Keyword::Flurry).Costs(0); }
};

TEST_F(EnemyPassivesTest, BrokenRowsAreContentErrorsButAnUnreadableNumberIsOne) {
    Begin();

    // Text that is no number still makes an effect, with the value 1. A row with too few values,
    // or of a type that cannot be made from a row, throws instead.
    EXPECT_EQ(EntityEffect::CreateEffect({Effect::Heavy, {"lots"}})->Value(), 1);
    EXPECT_THROW(EntityEffect::CreateEffect({Effect::Venom, {"2"}}), ContentError);
    EXPECT_THROW(EntityEffect::CreateEffect({Effect::Rabid, {"2"}}), ContentError);
    EXPECT_THROW(EntityEffect::CreateEffect({Effect::Hybrid, {}}), ContentError);
}

TEST_F(EnemyPassivesTest, TauntGuardsTheOthersFromAllButRangedDice) {
    HeroDice({Side(Damage, 1), Side(Damage, 4).With(Keyword::Ranged)});
    Encounter({Foe("ox", 20).Passive(Effect::Taunt), Foe("wolf", 10)});
    Begin();

    // This plain die must leave the wolf alone and must not be redirected to the ox either. Only
    // the ranged 4 lands: 10 - 4 = 6.
    Use(0, Enemy(1));
    Use(1, Enemy(1));

    EXPECT_THAT(EnemyHealths(), ElementsAre(20, 6));
}

TEST_F(EnemyPassivesTest, HeavyCapsMarkedTrueDamageAndThornyStrikesBack) {
    HeroDice({Side(Damage, 3).With(Keyword::Penetration)});
    Encounter({Foe("golem", 20).Passive(Effect::Heavy, {"3"}).Passive(Effect::Thorny, {"2"})});
    Begin();
    Give<MarkEffect>(Enemy(), 1);

    // The mark would lift the hit above 3, but Heavy caps it at 3 even though it penetrates: 20 -
    // 3 = 17. Thorny then costs the hero 2 of 20.
    Use(0, Enemy());

    EXPECT_EQ(Enemy().Health(), 17);
    EXPECT_EQ(Hero().Health(), 18);
}

TEST_F(EnemyPassivesTest, DrunkIsBlessedOnlyWhenItsHealthBecomesEven) {
    HeroDice({Jab(3)});
    Encounter({Foe("sot", 10).Passive(Effect::Drunk, {"2"})});
    Begin();

    // The blessing is read before each hit, at 10, 7 and 4 health. Starting on an even number
    // gives nothing; falling from 7 to 4 does. The third hit leaves 1, which is odd, so the
    // blessing is gone after the loop.
    for (const int blessing : {0, 0, 2}) {
        EXPECT_EQ(Enemy().EffectValue(Effect::Blessed), blessing);
        Use(0, Enemy());
    }
    EXPECT_FALSE(Enemy().HasEffect(Effect::Blessed));
}

TEST_F(EnemyPassivesTest, RabidKeepsItsBlessingThroughUseAndSilence) {
    HeroDice({Side(Damage, 10), Side(Silence)});
    Encounter({Foe("hound", 20).Rolls(Side(Damage, 1)).Rolls(Side(Damage, 1)).Passive(Effect::Rabid, {"3", "2"})});
    Begin();
    EXPECT_FALSE(Enemy().HasEffect(Effect::Blessed));

    Use(0, Enemy());
    Use(1, Enemy());
    EndTurn();
    // Both dice deal 1 plus a blessing of 6, so the first die does not use the blessing up and the
    // silence does not remove it.
    EXPECT_EQ(Hero().Health(), 20 - 2 * (1 + 6));

    Leave();
    // These events do not belong to a battle, so a listener left behind would reach into the next
    // one.
    EXPECT_FALSE(GameplayEvents::OnDieUsed.HasListeners() || EnemyActionsPhase::OnPhaseEnd.HasListeners());
}

TEST_F(EnemyPassivesTest, HybridPassesOneThresholdForEachChangeOfHealth) {
    HeroDice({Side(Damage, 15), Jab(1)});
    Encounter({Foe("crab", 20).Passive(Effect::Hybrid, {"15", "8"})});
    Begin();

    // The hit for 15 falls past both 15 and 8, yet only the first threshold is passed, and the jab
    // later in the same turn takes nothing.
    Use(0, Enemy());
    Use(1, Enemy());
    EXPECT_EQ(Enemy().Health(), 5);
    EXPECT_THAT(Enemy().GetEffect<HybridEffect>(Effect::Hybrid)->RemainingThresholds(), ElementsAre(8));

    EndTurn();
    // A new turn lets one jab through, from 5 to 4, which passes the threshold of 8 and blocks the
    // second jab.
    Use(1, Enemy());
    Use(1, Enemy());
    EXPECT_EQ(Enemy().Health(), 4);
    EXPECT_FALSE(Enemy().HasEffect(Effect::Hybrid));
}

TEST_F(EnemyPassivesTest, BloomingHealsTheOthersOnceAndNotInDeath) {
    HeroDice({Jab(3)});
    Encounter({Foe("rose", 10).Passive(Effect::Blooming, {"7", "4"}), Foe("ox", 20),
               Foe("bud", 3).Passive(Effect::Blooming, {"2", "9"})});
    Begin();
    Enemy(1).SetHealth(5, false);

    // The bud goes from 3 straight to 0 and heals nobody. The rose then heals the ox by 4 when it
    // reaches 7, but not again at 4, so the ox ends at 5 + 4 = 9.
    Use(0, Enemy(2));
    Use(0, Enemy(0));
    Use(0, Enemy(0));

    EXPECT_THAT(EnemyHealths(), ElementsAre(4, 9));
}

TEST_F(EnemyPassivesTest, ToxicBlastNeedsItsOverkillAndReachesOnlyNeighbours) {
    const Foe spore = Foe("spore", 5).Passive(Effect::ToxicBlast, {"3", "4"});
    HeroDice({Side(Damage, 7), Side(Damage, 8)});
    Encounter({spore, Foe("far", 20), Foe("left", 20), spore, Foe("right", 20)});
    Begin();

    // Overkill of 7 - 5 = 2 is below the required 3, so nothing bursts. With that spore gone,
    // index 2 is the second spore, where 8 - 5 = 3 is enough to deal 4 to both neighbours but not
    // to "far".
    Use(0, Enemy(0));
    Use(1, Enemy(2));
    EndTurn();

    EXPECT_THAT(EnemyHealths(), ElementsAre(20, 16, 16));
}

TEST_F(EnemyPassivesTest, SpawnWeedLeavesTwoThatSitOutTheTurn) {
    HeroDice({Side(Damage, 5)});
    Encounter({Foe("left", 20), Foe("nest", 5).Passive(Effect::SpawnWeed, {"moth"}), Foe("right", 20)});
    Begin();

    Use(0, Enemy(1));
    EXPECT_THAT(EnemyIDs(), ElementsAre("left", "moth", "moth", "right"));

    EndTurn();
    EXPECT_EQ(Hero().Health(), 20);
    EndTurn();
    // Two moths deal 3 each, from the second turn on.
    EXPECT_EQ(Hero().Health(), 14);
}

TEST_F(EnemyPassivesTest, CursedComesBackAsAnother) {
    HeroDice({Side(Damage, 5)});
    Encounter({Foe("ghoul", 5).Passive(Effect::Cursed, {"moth"}), Foe("ox", 20)});
    Begin();

    Use(0, Enemy(0));
    EndTurn();
    EXPECT_TRUE(Enemy(0).IsReviving());

    EndTurn();
    EXPECT_THAT(EnemyIDs(), ElementsAre("moth", "ox"));
}

TEST_F(EnemyPassivesTest, ACowardFleesWhenLeftAlone) {
    HeroDice({Side(Damage, 5)});
    Encounter({Foe("wolf", 5), Foe("hare", 20).Passive(Effect::Coward)});
    Begin();

    Use(0, Enemy(0));

    EXPECT_TRUE(Won());
}

TEST_F(EnemyPassivesTest, WeedTransformsAtHalfHealthOnceTheDieIsDone) {
    HeroDice({Side(Damage, 5), Side(Damage, 1).Then(DebuffVenom, 2)});
    Encounter({Foe("left", 20), Grub(), Foe("right", 20)});
    Begin();

    // 11 - 5 = 6 is still above half.
    Use(0, Enemy(1));
    EXPECT_EQ(Enemy(1).EnemyID(), "grub");

    // The 1 damage brings it to 5, but the venom that follows on the same side must still land,
    // and it is the moth that carries it. The moth keeps the 5 health and sits out the turn.
    Use(1, Enemy(1));
    EXPECT_THAT(EnemyIDs(), ElementsAre("left", "moth", "right"));
    EXPECT_FALSE(Enemy(1).HasEffect(Effect::Weed));

    EndTurn();
    EXPECT_EQ(Enemy(1).Health(), 5 - 2);
    EXPECT_EQ(Hero().Health(), 20);
}

TEST_F(EnemyPassivesTest, WeedTransformedByVenomTicksEachEffectOnce) {
    Encounter({Grub()});
    Begin();
    // Weak and Stun are given on either side of Venom, whose tick of 6 causes the change at 5
    // health. Each must drop from 3 to 2 exactly once, whatever happens between them.
    GiveAll(Enemy(), {New<WeakEffect>(3), New<VenomEffect>(6), New<StunEffect>(3)});

    EndTurn();

    EXPECT_THAT(EnemyIDs(), ElementsAre("moth"));
    EXPECT_EQ(Enemy().Health(), 5);
    EXPECT_EQ(Carried(Enemy(), Effect::Venom), (Numbers{4, 2}));
    EXPECT_EQ(Carried(Enemy(), Effect::Weak), (Numbers{0, 2}));
    EXPECT_EQ(Carried(Enemy(), Effect::Stun), (Numbers{0, 2}));
}

TEST_F(EnemyPassivesTest, WeedKilledByADieStaysItselfButALethalVenomTransformsIt) {
    HeroDice({Side(Damage, 11)});
    Encounter({Grub(), Grub()});
    Begin();
    std::vector<std::string> fallen;
    const auto watch =
        GameplayEvents::OnEnemyDied.Subscribe([&fallen](EnemyEntity& enemy) { fallen.push_back(enemy.EnemyID()); });

    Use(0, Enemy(0));
    // The first grub has left the list, so index 0 is now the second. Venom of 12 exceeds its 11
    // health, and it is still a moth that dies.
    Give<VenomEffect>(Enemy(0), 12);
    EndTurn();

    EXPECT_THAT(fallen, ElementsAre("grub", "moth"));
    EXPECT_TRUE(Won());
}

} // namespace
} // namespace Kestrun
