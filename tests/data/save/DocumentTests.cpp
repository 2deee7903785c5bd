/*
 * Pins down the saved game document: its exact JSON text, what survives a restart, how an
 * incomplete document is matched with the game content, and the arithmetic of the records in it.
 * Tests store a text or change the live records, usually restart, and then compare the disk, the
 * cloud text or the records. Whole texts and fragments are compared literally, so a renamed field,
 * a new order or a changed default breaks them, just as it would change what existing saves look
 * like.
 */
#include "SaveTest.h"
#include "content/remote/RemoteConfig.h"
#include "data/rewards/ChestReward.h"
#include "utility/serialization/Json.h"

#include <climits>

namespace Kestrun {
namespace {

using testing::HasSubstr;
using DocumentTest = SaveTest;

// Builds the JSON of a level that is not completed, with three equal, open challenge slots.
// Doubled braces are how fmt writes a literal brace.
std::string LevelText(int id, int number, bool unlocked, int challenge) {
    const auto slot = fmt::format(R"({{"_challengeId":{},"_completed":false}})", challenge);
    return fmt::format(
        R"({{"_uniqueID":{},"_levelID":{},"_isUnlocked":{},"_isCompleted":false,"_challengeDatas":[{},{},{}]}})", id,
        number, unlocked, slot, slot, slot);
}

TEST_F(DocumentTest, ANewSaveHasExactlyTheStoredFormat) {
    Restart();

    const std::string epoch = R"({"_dateTime":"01.01.1970 00:00:00"})";
    // Only the energyData part goes through fmt, so its braces are doubled and those before it are
    // not. Its {0} puts the same epoch text into four fields.
    const std::string account =
        R"({"playerName":"Player",)"
        R"("currencyList":[{"_type":1,"_amount":100},{"_type":2,"_amount":5},{"_type":4,"_amount":0}],)"
        R"("boostsData":{},)"
        R"("spellsData":{"spellQuantities":[{"spellId":2,"quantity":2},{"spellId":0,"quantity":1}]},)"
        R"("consumablesData":{"consumablesIDManager":{"objectsIDs":[]}},)"
        R"("specialOffersData":{"offers":[],"triggers":[],"starterPack":{"id":"","bought":0,)"
        R"("appeared":{"sv":"01/01/1970 00:00:00"},"hero":[],"dieA":-1,"dieB":-1,"isLastDisplay":false,"isEnd":false}},)"
        R"("dicePassData":{"dicePassExp":0,"claimedRegularLevels":[],"claimedPremiumLevels":[],"premiumUnlocked":false},)"
        R"("acceptedPrivacyPolicy":false,"promoCodesData":{"usedCodes":[]},)" +
        fmt::format(R"("energyData":{{"lastProduction":{0},"partial":0,"energy":0,"claimFree":{0},"claimAd":{0},)"
                    R"("claimReset":{0},"claimAdCount":0,"claimHardCount":0}}}})",
                    epoch);
    // A new save opens only the first world and its first level.
    const std::string battle =
        fmt::format(R"({{"_worlds":[{{"_worldID":0,"_levels":[{},{}],"_isUnlocked":true}},)"
                    R"({{"_worldID":1,"_levels":[{}],"_isUnlocked":false}}],)"
                    R"("_selectedHeroID":0,"_selectedWorldID":0,"_selectedLevelID":0}})",
                    LevelText(10, 1, true, 0), LevelText(11, 2, false, 3), LevelText(20, 1, false, 13));
    // Hero 1 owns a tier 1 copy from the start but is still locked.
    const std::string heroes = R"([{"_heroID":1,"_isUnlocked":false,"_ownedTiers":[{"tier":1,"owned":1}],)"
                               R"("_tiersData":[],"_unlockedTier":0,"_selectedDiceIDs":[]},)"
                               R"({"_heroID":2,"_isUnlocked":false,"_ownedTiers":[],)"
                               R"("_tiersData":[],"_unlockedTier":0,"_selectedDiceIDs":[]}])";
    const std::string dice = R"([{"_dieID":103,"_isUnlocked":true,"_tier":1,"_tiersData":[],)"
                             R"("_exp":{"_type":6,"_amount":0},"_shards":{"_type":7,"_amount":0}}])";
    // autoSkip takes its default from the remote config, so the expected text asks the same
    // source.
    const std::string expected = fmt::format(
        R"({{"accountData":{},"battleData":{},"heroesData":{},"diceData":{},)"
        R"("settingsData":{{"musicEnabled":true,"soundsEnabled":true,"vibrationsEnabled":true,"autoSkip":{}}},)"
        R"("tutorialData":{{"finishedTutorials":[],"skipTutorial":false,"lastChestReward":{{}},)"
        R"("lastChestRewardExist":false}},"dataVersion":"v2.0.1"}})",
        account, battle, heroes, dice, RemoteConfig::AnimationToggle());

    EXPECT_EQ(OnDisk().GetString("game_data"), expected);
    EXPECT_EQ(GameData::GetDataForCloud(), expected);
    // The two scheme numbers are stored beside the document, not in it. The default of -1 tells a
    // missing key from a stored 0.
    EXPECT_EQ(OnDisk().GetInt("dice_distribution", -1), 0);
    EXPECT_EQ(OnDisk().GetInt("heroes_distribution", -1), 1);
    EXPECT_EQ(writes, 1);
}

TEST_F(DocumentTest, APlayedSaveReadsBackTheSame) {
    Restart();
    AccountData& account = GameData::AccountData();
    account.ConsumablesData().AddConsumable(0, 2);
    account.DicePassData().ClaimRegularLevel(4);
    // Claiming a level twice must list it once; the repeated code and the repeated tutorial below
    // follow the same rule.
    account.DicePassData().ClaimRegularLevel(4);
    // The byte 0xff is not valid UTF-8 and would make the JSON invalid, so it is stored as the
    // replacement character U+FFFD.
    account.PromoCodesData().SetUsedCodes({"A", "not UTF-8 \xff", "A"});
    // The sum is 0.30000000000000004 as a double, so writing it with too few digits would read
    // back as 0.3 and fail the exact comparison below.
    account.EnergyData().partial = 0.1 + 0.2;
    account.EnergyData().claimAd.SetDateTime({2024, 1, 31, 23, 59, 5});
    // A cleared time is stored as an empty text, distinct from the epoch of a new save.
    account.EnergyData().claimFree.Clear();
    account.SpecialOffersData().GetOfferState("gems").hero = {HeroID::jarvo};
    // Asking for an unknown trigger is enough to create its record, which then appears in the
    // saved text.
    account.SpecialOffersData().GetTriggerState("defeat");
    GameData::BattleData().GetWorld(WorldID{0})->GetLevel(1)->ChallengeDatas()[1].Complete();
    GameData::GetHeroData(HeroID::jarvo).UnlockHealthUpgrade(2);
    GameData::GetHeroData(HeroID::jarvo).UnlockTier(4);
    GameData::GetDieData(1).UnlockSide(1, 2);
    GameData::TutorialData().MarkTutorialFinished("first");
    GameData::TutorialData().MarkTutorialFinished("first");
    // The reward itself is written as {}, so the flag lastChestRewardExist is what tells an empty
    // reward from none.
    GameData::TutorialData().SetLastChestReward(std::make_shared<ChestReward>());
    EXPECT_EQ(writes, 5);
    const std::string played = GameData::GetDataForCloud();
    for (const char* piece : {
             R"("objectsIDs":[0,0])",
             R"("claimedRegularLevels":[4])",
             "\"usedCodes\":[\"A\",\"not UTF-8 \uFFFD\"]",
             R"("claimFree":{"_dateTime":""},"claimAd":{"_dateTime":"01.31.2024 23:59:05"})",
             R"({"id":"gems","bought":0,"appeared":{"sv":"01/01/1970 00:00:00"},"hero":[2],"dieA":-1,"dieB":-1})",
             R"({"id":"defeat","lastTrigger":{"sv":"01/01/0001 00:00:00"}})",
             R"([{"_heroTier":2,"_healthUpgrade":true,"_passiveUpgrade":false}],"_unlockedTier":4)",
             R"([{"_dieTier":1,"_unlockedSidesIDs":[2]}])",
             R"(["first"],"skipTutorial":false,"lastChestReward":{},"lastChestRewardExist":true)",
         })
        EXPECT_THAT(played, HasSubstr(piece));

    Restart();

    EXPECT_EQ(GameData::GetDataForCloud(), played);
    EXPECT_EQ(GameData::AccountData().EnergyData().partial, 0.1 + 0.2);
    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumables().size(), 2U);
    EXPECT_EQ(GameData::TutorialData().LastChestReward()->DieReward(), -1);
}

TEST_F(DocumentTest, LoadingFillsInWhatIsMissingAndKeepsWhatTheContentLacks) {
    // World 7, level 99, die 999 and consumable 99 are not in the content; much of the rest is
    // left out on purpose.
    StoreDocument(R"({
        "accountData": {"consumablesData": {"consumablesIDManager": {"objectsIDs": [99, 0]}}, "unknown": 1},
        "battleData": {"_worlds": [
            {"_worldID": 7, "_levels": [{"_uniqueID": 70, "_levelID": 1}]},
            {"_worldID": 0, "_levels": [
                {"_uniqueID": 99, "_levelID": 9, "_isCompleted": true},
                {"_uniqueID": 11, "_levelID": 2, "_challengeDatas": [{"_challengeId": 9, "_completed": true}, null, {}]}]}]},
        "diceData": [{"_dieID": 999, "_exp": {"_amount": 3}, "_tiersData": [{"_dieTier": 2}]}],
        "dataVersion": "v2.0.1"})");
    Restart();

    std::vector<std::string> levels;
    for (const WorldData& world : GameData::BattleData().Worlds()) {
        for (const LevelData& level : world.Levels())
            levels.push_back(fmt::format("{}/{}", static_cast<int>(world.ID()), level.UniqueID()));
    }
    // Content entries come first in content order, missing ones included, and entries the content
    // lacks follow. World 7 therefore ends up last although it was stored first.
    EXPECT_THAT(levels, testing::ElementsAre("0/10", "0/11", "0/99", "1/20", "7/70"));
    // The content decides the challenge id, so the stored 9 becomes 3, but the completion is kept.
    // The null and the empty slot turn into open ones.
    EXPECT_THAT(ToJson(*GameData::BattleData().GetWorld(WorldID{0})->GetLevel(2)),
                HasSubstr(R"([{"_challengeId":3,"_completed":true},{"_challengeId":3,"_completed":false},)"
                          R"({"_challengeId":3,"_completed":false}])"));
    EXPECT_EQ(GameData::BattleData().GetWorld(WorldID{5}), nullptr);

    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumableCount(99), 1);
    // Two ids are stored but only one is listed, although the unknown 99 still counts when asked
    // for by id.
    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumables().size(), 1U);
    EXPECT_EQ(ToJson(GameData::GetDieData(999).Exp()), R"({"_type":6,"_amount":3})");
    EXPECT_EQ(GameData::GetDieData(999).NumberOfSidesUpgrades(), 0);
    EXPECT_THROW(GameData::GetDieData(998), std::out_of_range);
}

TEST_F(DocumentTest, AWrongNumberOfChallengeSlotsDropsTheirCompletions) {
    Boot();
    LevelData level;
    // Level 11 has three slots. With only two stored, completions cannot be matched to slots, so
    // three open ones replace them.
    ASSERT_TRUE(FromJson(R"({"_challengeDatas":[{"_completed":true},{"_completed":true}]})", level));
    level.ValidateData(*ContentWorld::Instance().GetLevel(11));
    EXPECT_EQ(ToJson(level), LevelText(0, 0, false, 3));
}

TEST_F(DocumentTest, BalancesIgnoreNegativeAmountsAndNeverWrap) {
    Restart();
    CurrencyData& soft = Soft();
    std::vector<int> seen;
    soft.OnChanged.AddListener([&] { seen.push_back(soft.Balance()); });
    // Enough new entries to move the first one, were it ever moved.
    for (int type = 3; type < 200; ++type)
        GameData::AccountData().GetCurrencyData(CurrencyType{type});

    // Negative amounts are ignored in both directions and raise no notice, so the first value seen
    // is the -7 from 100 - 107.
    soft.CreditBalance(-5);
    soft.DebitBalance(-5);
    soft.DebitBalance(107);
    // -7 - INT_MAX lies below INT_MIN, so the balance stops at INT_MIN; 1 + INT_MAX stops at
    // INT_MAX in the same way.
    soft.DebitBalance(INT_MAX);
    soft.SetBalance(1);
    soft.CreditBalance(INT_MAX);

    EXPECT_THAT(seen, testing::ElementsAre(-7, INT_MIN, 1, INT_MAX));
    EXPECT_EQ(GameData::AccountData().GetCurrencyData(CurrencyType::None), nullptr);
}

TEST_F(DocumentTest, ADieStartsWithItsBaseSidesAndIsOwnedOnceForged) {
    Restart();
    DieData& die = GameData::GetDieData(1);
    EXPECT_TRUE(die.IsSideUnlocked(0, 4));
    EXPECT_FALSE(die.IsSideUnlocked(1, 4));
    EXPECT_EQ(die.Tiers(), 2);
    die.UnlockSide(1, 4);
    // Base sides are unlocked without being bought, so only the side just added counts.
    EXPECT_EQ(die.NumberOfSidesUpgrades(), 1);

    // Both calls together must leave the die at tier 1, not 2.
    die.UnlockNextTier();
    die.Unlock();

    Restart();
    EXPECT_TRUE(GameData::GetDieData(1).IsUnlocked());
    EXPECT_EQ(GameData::GetDieData(1).Tier(), 1);
}

TEST_F(DocumentTest, AHerosDuplicateTiersFollowItsCopiesAndItsTier) {
    Restart();
    HeroData& hero = GameData::GetHeroData(HeroID::jarvo);
    EXPECT_EQ(hero.HighestOwnedDuplicateTier(), 0);
    EXPECT_EQ(hero.CurrentDuplicateTier(), 0);
    hero.AddHero(2, 3);
    EXPECT_EQ(hero.HighestOwnedDuplicateTier(), 2);

    hero.UnlockTier(4);
    hero.UnlockTier(3);
    // The current duplicate tier follows the unlocked tier, so it is 1 even though tier 2 copies
    // are owned.
    EXPECT_EQ(hero.CurrentDuplicateTier(), 1);
    EXPECT_TRUE(hero.DuplicateTierMaxedOut(1));
    EXPECT_FALSE(hero.DuplicateTierMaxedOut(2));
}

} // namespace
} // namespace Kestrun
