/*
 * Tests dice as the player owns them: unlocking, forging tiers with shards, buying sides with
 * experience and the remote edits to prices and sides. Die 103 is owned from the start and die 102
 * is not, so most tests use one of them for each side of a rule. Remote values are set before
 * Start, and a Restart shows what was saved.
 */
#include "support/rules/FixtureTexts.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using DiceTest = RulesTest;

constexpr int OwnedDie = 103;
constexpr int LockedDie = 102;

// Reads only the first action of each face, in face order. In the fixture the damage is ten times
// the tier plus the face, so 14 means tier 1 on face 4.
std::vector<int> DamageByFace(const Die& die) {
    std::vector<int> damage;
    for (const Die::Side* side : die.GetDieCurrentSides())
        damage.push_back(side->actionFirst.actionValue);
    return damage;
}

TEST_F(DiceTest, ANewSaveOwnsTheStartingDiceAndEveryHerosOwn) {
    Start();
    std::vector<std::pair<int, int>> tiers;
    for (const Ref<Die>& die : Dice().UnlockedDice())
        tiers.emplace_back(die->DieID(), die->Tier());
    // Each pair is a die and its tier. Dice 2 to 6 are owned but still unforged at tier 0, so
    // owning a die and forging it are separate states.
    EXPECT_THAT(tiers, ElementsAre(Pair(1, 1), Pair(2, 0), Pair(3, 0), Pair(4, 0), Pair(5, 0), Pair(6, 0), Pair(103, 1),
                                   Pair(301, 1)));
}

TEST_F(DiceTest, ShardsDoNotUnlockADieButForgingDoes) {
    Start();
    Die& die = *Dice().GetDie(LockedDie);
    std::vector<std::pair<int, int>> forged;
    const auto listener = Dice().OnDieTierUpgrade.Subscribe([&](int id, int tier) { forged.emplace_back(id, tier); });

    Dice().AddDieShards(LockedDie, 9);
    // Nine shards are one short of the price of 10, so this call changes nothing. Three more make
    // 12, and only the next call forges the die and leaves 2.
    die.UnlockNextTier();
    EXPECT_EQ(die.NextTierMissingShards(), 1);
    Dice().AddDieShards(LockedDie, 3);
    EXPECT_FALSE(die.IsUnlocked());

    die.UnlockNextTier();
    EXPECT_THAT(forged, ElementsAre(Pair(LockedDie, 1)));
    EXPECT_THAT(TakeEventNames(), ElementsAre("all_steps", "upgrade_dice", "all_steps"));

    Restart();
    EXPECT_TRUE(Dice().IsDieUnlocked(LockedDie));
    EXPECT_EQ(Dice().GetDie(LockedDie)->ShardsBalance(), 2);
}

TEST_F(DiceTest, ForgingEndsAtTheHighestTier) {
    Start();
    Die& die = *Dice().GetDie(OwnedDie);
    // Starting from tier 1, the die pays 20 and 50 shards for tiers 2 and 3 and keeps the rest,
    // since there is no further tier to buy.
    die.CreditShards(1000);
    die.DebugUnlockAvailableTiers();

    EXPECT_EQ(die.Tier(), 3);
    EXPECT_EQ(die.ShardsBalance(), 1000 - 20 - 50);
    EXPECT_EQ(die.TierRequiredShards(1), Die::Unreachable);
}

TEST_F(DiceTest, UnlockingHappensOnceAndUnknownDiceAreIgnored) {
    Start();
    std::vector<int> unlocked;
    const auto listener = Dice().OnDieUnlocked.Subscribe([&](int id) { unlocked.push_back(id); });
    // Only the first of these calls has an effect: the repeat, the owned die and the unknown ID
    // raise no event. The die stays at tier 0, while forging would have taken it to tier 1.
    for (const int id : {LockedDie, LockedDie, OwnedDie, 999})
        Dice().UnlockDie(id);
    Dice().AddDieShards(999, 5);

    EXPECT_THAT(unlocked, ElementsAre(LockedDie));
    EXPECT_EQ(Dice().GetDie(LockedDie)->Tier(), 0);
    EXPECT_EQ(saveCount, 1);
}

TEST_F(DiceTest, EachFaceShowsItsHighestBoughtSide) {
    FixtureTexts::Install({{"die_name", "Sword{0}"}});
    Start();
    Die& die = *Dice().GetDie(OwnedDie);
    EXPECT_EQ(die.NameTranslation(), "Sword");
    EXPECT_THAT(DamageByFace(die), ElementsAre(1, 2, 3, 4, 5, 6));

    die.UnlockSide(2, 1);
    // Buying the lower side after the higher one must not replace it, so face 1 still shows 21.
    // The name counts all three bought sides, shown or not.
    die.UnlockSide(1, 1);
    die.UnlockSide(1, 4);
    EXPECT_THAT(DamageByFace(die), ElementsAre(21, 2, 3, 14, 5, 6));
    EXPECT_EQ(die.NameTranslation(), "Sword+3");
    EXPECT_EQ(die.HighestUnlockedSide(), 2);
    EXPECT_EQ(die.GetHighestUnlockedTier(4), 1);
    // The next side for face 4 is at tier 3, as tier 2 offers none for it. Face 1 has nothing left
    // above tier 2.
    EXPECT_EQ(die.GetLowestLockedTier(4), 3);
    EXPECT_EQ(die.GetLowestLockedTier(1), Die::Unreachable);
}

TEST_F(DiceTest, SidesAreOfferedWhileAForgedTierHasOneThatExperienceCovers) {
    Start();
    Die& die = *Dice().GetDie(OwnedDie);
    // Die 102 has plenty of experience but no forged tier, so it must not count as upgradable.
    Dice().GetDie(LockedDie)->CreditExp(1000);
    die.CreditExp(29);
    EXPECT_FALSE(Dice().IsAnyDieUpgradeAvailable());
    die.CreditExp(1);
    EXPECT_TRUE(Dice().IsAnyDieUpgradeAvailable());
    EXPECT_EQ(die.GetCheapestUpgradeCost(), 30);

    // The balance is now 29 + 1 + 970 = 1000. Tier 1 has two sides, on faces 1 and 4, and buying
    // both at 30 leaves 940. Higher tiers are not forged, so no price remains.
    die.CreditExp(970);
    for (const Die::Side& side : die.GetDieSides(1))
        Dice().UpgradeSide(die, side, 30);
    EXPECT_FALSE(Dice().IsAnyDieUpgradeAvailable());
    EXPECT_EQ(die.GetCheapestUpgradeCost(), Die::Unreachable);

    Restart();
    EXPECT_EQ(Dice().GetDie(OwnedDie)->ExpBalance(), 940);
    EXPECT_THAT(DamageByFace(*Dice().GetDie(OwnedDie)), ElementsAre(11, 2, 3, 14, 5, 6));
}

TEST_F(DiceTest, RemotePricesAreMultipliedFirstAndThenReplaced) {
    // The multiplier gives 25 * 1.5 = 37.5, rounded to 38. The entry for tier 2 has 0 shards,
    // which does not replace that price, whereas its 120 experience and the 7 shards of tier 3 do
    // replace theirs.
    content.HeroDie(OwnedDie).heroDieTiers[2].tierUnlockShards = 25;
    SetRemote(RemoteConfig::HeroDiceKey, R"({"shard_multiplier": 1.5, "xp_multiplier": 1.1, "dice": [
        {"id": 103, "tier": 2, "shards": 0, "xp": 120}, {"id": 103, "tier": 3, "shards": 7}]})");
    Start();
    const Die& die = *Dice().GetDie(OwnedDie);

    EXPECT_EQ(die.TierRequiredShards(2), 38);
    EXPECT_EQ(die.TierSideUpgradeRequiredExp(2), 120);
    EXPECT_EQ(die.TierRequiredShards(3), 7);
    // In double precision this product lies just above 33.
    EXPECT_EQ(die.TierSideUpgradeRequiredExp(1), 33);
    // The remote price applies to the player's die only; the content keeps its 25.
    EXPECT_EQ(ContentDice::Instance().GetHeroDie(OwnedDie)->GetDieTier(2)->tierUnlockShards, 25);
}

TEST_F(DiceTest, RemoteSidesReplaceOnlyWhatTheyNameAndTheCost) {
    // The first entry leaves out its cost, which then reads 0, while with -1 the second side ends
    // at 1. Other fields left out keep their content, such as the 14 damage of the second side.
    SetRemote(RemoteConfig::HeroDiceSidesKey, R"({"sides": [
        {"die_id": 103, "die_tier": 0, "side_id": 2, "side_action_first": "Heal", "side_value_first": 4},
        {"die_id": 103, "die_tier": 1, "side_id": 4, "stamina_cost": -1, "side_target": "All",
         "side_action_second": "Shield", "side_keywords_second": "Self;Keen"}]})");
    Start();
    const Die::Side& healing = *Dice().GetDie(OwnedDie)->GetDieSide(0, 2);
    const Die::Side& sweeping = *Dice().GetDie(OwnedDie)->GetDieSide(1, 4);

    EXPECT_EQ(healing.actionFirst.actionType, DieActionType::Heal);
    EXPECT_EQ(healing.actionFirst.actionValue, 4);
    EXPECT_THAT(healing.actionFirst.actionKeywords, IsEmpty());
    EXPECT_EQ(healing.sideStaminaCost, 0);
    EXPECT_EQ(sweeping.sideStaminaCost, 1);
    EXPECT_EQ(sweeping.sideTarget, TargetType::All);
    EXPECT_EQ(sweeping.actionFirst.actionValue, 14);
    EXPECT_THAT(sweeping.actionSecond.actionKeywords, ElementsAre(DieActionKeyword::Self, DieActionKeyword::Keen));
    // The same tier and side of another die must stay as it was.
    EXPECT_EQ(Dice().GetDie(301)->GetDieSide(0, 2)->actionFirst.actionType, DieActionType::Damage);
}

} // namespace
