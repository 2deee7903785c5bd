/*
 * Checks how saves in older schemes for heroes and dice are converted, and that each conversion
 * runs once. The version stamp in the document and the scheme numbers in the preferences together
 * decide which steps apply, so the tests set both. Some store a text and go through a full load;
 * others parse a document and call one conversion directly. Repeated restarts or calls show that a
 * converted save is not converted again.
 */
#include "SaveTest.h"
#include "data/save/GameDataBackwardsCompatibility.h"
#include "support/engine/FullDisk.h"
#include "utility/serialization/Json.h"

#include <climits>

namespace Kestrun {
namespace {

class MigrationTest : public SaveTest {
protected:
    static std::string WithHero(std::string_view stamp, int tier, int copies, bool unlocked) {
        return DocumentWith(fmt::format(R"("heroesData":[{{"_heroID":1,"_isUnlocked":{},"_unlockedTier":{},)"
                                        R"("_ownedTiers":[{{"tier":1,"owned":{}}}]}}],"dataVersion":"{}")",
                                        unlocked, tier, copies, stamp));
    }
    static HeroData& Ralf() { return GameData::GetHeroData(HeroID::sir_ralf); }
};

TEST_F(MigrationTest, HeroesOfEachReleaseAreMigratedOnce) {
    struct Case {
        const char* stamp;
        std::optional<int> scheme;
        int tier, copies;
        bool wasUnlocked;
        int expectedTier;
        bool expectedUnlocked;
    };
    // Without a stamp, tier 3 becomes 8. If no scheme is stored either, the scheme step follows
    // and gives 3 x 8 - 2 = 22; a stored 1 skips it. Large tiers stop at HighestHeroTier, even
    // from INT_MAX. For unstamped saves the unlocked flag is worked out again from tier and
    // copies, and an unknown stamp such as v9 is left as it is.
    const Case cases[] = {
        {"", {}, 3, 0, false, 22, true},
        {"", 1, 3, 0, false, 8, true},
        {"", 1, 13, 0, false, HighestHeroTier, true},
        {"", 1, 14, 0, false, 14, true},
        {"", {}, 1, 0, true, 1, false},
        {"", {}, 0, 1, false, 1, true},
        {"", {}, 0, 0, false, 0, false},
        {"v2.0.0", 1, 3, 0, false, 3, true},
        {"v2.0.1", 1, 0, 1, false, 0, false},
        {"v2.0.1", 0, 4, 0, true, 10, true},
        {"v2.0.1", 0, INT_MAX, 0, true, HighestHeroTier, true},
        {"v2.0.1", 2, 4, 0, true, 4, true},
        {"v9", 1, 3, 0, false, 3, true},
    };
    for (const Case& each : cases) {
        const auto text = WithHero(each.stamp, each.tier, each.copies, each.wasUnlocked);
        SCOPED_TRACE(text);
        StoreDocument(text);
        Boot();
        // The scheme has to be set after Boot() and before Initialize(), which reads it while
        // loading.
        if (each.scheme)
            Service<Preferences>().SetInt("heroes_distribution", *each.scheme);
        GameData::Instance()->Initialize();
        EXPECT_EQ(writes, 1);

        // This second load would convert the tiers again if the first had not recorded its work.
        Restart();
        EXPECT_EQ(Ralf().UnlockedTier(), each.expectedTier);
        EXPECT_EQ(Ralf().IsUnlocked(), each.expectedUnlocked);
        EXPECT_EQ(GameData::Document().dataVersion, each.stamp == std::string_view("v9") ? "v9" : "v2.0.1");
    }
}

TEST_F(MigrationTest, UnstampedDiceTradeTheirSidesForExperience) {
    // All cases hold the same two sides, so the die's tier sets the payment: 40, 90 or 190 on top
    // of the 5 it has, and nothing for tiers 0 and 4.
    for (const auto& [tier, exp] : {std::pair{0, 5}, {1, 45}, {2, 95}, {3, 195}, {4, 5}}) {
        StoreDocument(DocumentWith(fmt::format(R"("diceData":[{{"_dieID":1,"_tier":{},"_exp":{{"_amount":5}},)"
                                               R"("_tiersData":[{{"_dieTier":1,"_unlockedSidesIDs":[1,2]}}]}}])",
                                               tier)));
        Restart();
        // Paying twice would show here: tier 1 would end at 85 instead of 45.
        Restart();
        DieData& die = GameData::GetDieData(1);
        EXPECT_EQ(die.Exp().Balance(), exp);
        EXPECT_EQ(die.Tier(), tier);
        EXPECT_EQ(die.Tiers(), 0);
    }
}

TEST_F(MigrationTest, ADiceSchemeChangeRebuildsTheSidesAndTheTier) {
    struct Case {
        DiceDistribution to;
        std::vector<int> boughtTiers;
        int shards;
        const char* expected;
    };
    using enum DiceDistribution;
    const Case cases[] = {
        {New,
         {3, 3, 2, 1, 1},
         25,
         R"("_tier":2,"_tiersData":[{"_dieTier":1,"_unlockedSidesIDs":[1,2]},)"
         R"({"_dieTier":2,"_unlockedSidesIDs":[1,2]},{"_dieTier":3,"_unlockedSidesIDs":[1]}])"},
        {Old,
         {3, 3, 2, 1, 1},
         30,
         R"("_tier":3,"_tiersData":[{"_dieTier":1,"_unlockedSidesIDs":[1,2]},)"
         R"({"_dieTier":2,"_unlockedSidesIDs":[1]}])"},
        {Old, {1, 1, 2, 2}, 0, R"("_tier":0,"_tiersData":[{"_dieTier":1,"_unlockedSidesIDs":[1,2]}])"},
        // A single entry, so only tier 1 is counted; and a debt pays for no tier at all.
        {New, {3, 3}, -1, R"("_tier":1,"_tiersData":[])"},
    };
    for (const Case& each : cases) {
        Boot();
        // Stores the scheme opposite to the target, since without a change there is nothing to
        // convert.
        Service<Preferences>().SetInt("dice_distribution", each.to == New ? 0 : 1);
        auto document =
            *GameDataSO::Parse(DocumentWith(R"("diceData":[{"_dieID":1,"_tier":1},{"_dieID":999,"_tier":2}])"));
        DieData& die = document.diceData.front();
        // A repeated tier stands for several bought sides. Side 6 is passed each time, but the
        // rebuilt lists number sides from 1 and fill the lowest tier first.
        for (const int tier : each.boughtTiers)
            die.UnlockSide(tier, 6);
        die.Shards().SetBalance(each.shards);

        GameDataBackwardsCompatibility::EnsureDiceDistributionBackwardsCompatibility(document, each.to);
        // The second call must find the scheme already changed and leave the die alone.
        GameDataBackwardsCompatibility::EnsureDiceDistributionBackwardsCompatibility(document, each.to);

        EXPECT_THAT(ToJson(die), testing::HasSubstr(each.expected));
        // Die 999 is not in the content, so its tier stays as stored.
        EXPECT_EQ(document.diceData.back().Tier(), 2);
    }
}

TEST_F(MigrationTest, HeroesGoBackToTheOldScheme) {
    Boot();
    // This reverses 3 x tier - 2 and rounds up: 4 gives 6 / 3 = 2, and 5 gives 7 / 3, so 3. Tier 0
    // also becomes 1.
    for (const auto& [tier, expected] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {7, 3}}) {
        Service<Preferences>().SetInt("heroes_distribution", 1);
        auto document = *GameDataSO::Parse(WithHero("v2.0.1", tier, 0, false));
        GameDataBackwardsCompatibility::EnsureHeroesDistributionBackwardsCompatibility(document,
                                                                                       HeroesDistribution::Old);
        EXPECT_EQ(document.heroesData.front().UnlockedTier(), expected) << tier;
    }
}

TEST_F(MigrationTest, AMigrationThatNeverReachesTheDiskIsDoneAgainFromTheStart) {
    // In the comma expression below, the FullDisk temporary lives until the whole statement ends,
    // so the disk stays full throughout Restart().
    StoreDocument(WithHero("", 3, 0, false));
    (FullDisk(), Restart());
    // Had the scheme number been stored without the document, the next start would skip the scheme
    // step and stop at tier 8 instead of 22.
    EXPECT_FALSE(OnDisk().HasKey("heroes_distribution"));

    Restart();
    EXPECT_EQ(Ralf().UnlockedTier(), 22);
}

} // namespace
} // namespace Kestrun
