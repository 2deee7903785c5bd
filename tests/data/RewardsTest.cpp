/*
 * Checks how rewards are parsed from text, claimed and drawn from chests, by comparing balances,
 * charges and hero copies after a grant. The RewardsTest cases call Start() themselves, because
 * one has to set remote config and preferences first, while the chest fixture starts the game in
 * its constructor. Opening a chest grants what it draws at once, and the returned reward reports
 * what was drawn. Balances read after Restart() prove that a grant was saved and not only held in
 * memory.
 */
#include "data/rewards/ChestReward.h"
#include "data/rewards/PromoCodeRewards.h"
#include "data/save/PlayerSettings.h"
#include "support/engine/ScriptedRandom.h"
#include "support/rules/RulesTest.h"

#include <set>

using namespace Kestrun;
using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RewardsTest = RulesTest;

TEST_F(RewardsTest, EveryKindOfTextIsReadAndGranted) {
    Start();
    // The text holds only the kind and its ids, such as a hero name followed by a tier; the amount
    // is the second argument of Parse.
    const std::pair<const char*, const char*> cases[] = {
        {"soft", "Soft x 2"},
        {"hard", "Hard x 2"},
        {"key", "Key x 2"},
        {"dieshards;102", "Die 102: 2shards 0exp"},
        {"spell;5", "spell 5 x 2"},
        {"hero;deidre;2", "deidre T.2 x 2"},
        {"consumable;0", "Boost x 2"},
    };
    for (const auto& [text, description] : cases) {
        const auto reward = Reward::Parse(text, 2);
        EXPECT_EQ(reward->ToString(), description);
        reward->Claim();
    }

    // A new game here starts with 100 Soft, 10 Hard and no Key, so granting 2 of each gives 102,
    // 12 and 2.
    EXPECT_EQ(Shop().GetBalance(Soft), 102);
    EXPECT_EQ(Shop().GetBalance(Hard), 12);
    EXPECT_EQ(Shop().GetBalance(Key), 2);
    EXPECT_EQ(Dice().GetDie(102)->ShardsBalance(), 2);
    EXPECT_EQ(Spells().GetSpell(SpellID::Blessing)->Charges(), 2);
    EXPECT_EQ(GameData::GetHeroData(HeroID::deidre).GetOwnedCopies(2), 2);
    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumableCount(0), 2);
}

TEST_F(RewardsTest, MalformedTextsThrowAndUnknownIdsGrantNothing) {
    Start();
    // Keywords are case-sensitive, a spell is given by number, and a hero needs a tier as well as
    // a name.
    for (const char* text : {"", "Soft", "dieshards", "spell;Heal", "hero;jarvo"})
        EXPECT_THROW(Reward::Parse(text, 1), std::invalid_argument) << text;

    // Comparing the whole document also catches an empty record created for an unknown id.
    const std::string before = GameData::GetDataForCloud();
    for (const char* text : {"dieshards;999", "spell;1", "spell;99", "hero;nobody;1", "consumable;9"})
        Reward::Parse(text, 1)->Claim();
    EXPECT_EQ(GameData::GetDataForCloud(), before);
}

TEST_F(RewardsTest, APromoCodeStaysUsedInAnyLetterCaseAndAfterAQuit) {
    SetRemote(RemoteConfig::PromoCodesKey, R"([{"code": "WELCOME", "rewards": "soft;25;key;1"}])");
    // Codes from this comma-separated preference count as used too, and the space after the comma
    // is dropped.
    Prefs().SetString(PromoCodeRewards::UsedCodesKey, "OLD, older");
    Start();
    EXPECT_FALSE(PromoCodeRewards::Find("farewell"));
    EXPECT_TRUE(PromoCodeRewards::CodeUsed("old"));
    EXPECT_FALSE(PromoCodeRewards::CodeUsed("Welcome"));
    PromoCodeRewards::Find("Welcome").value().Claim();

    Restart();
    EXPECT_EQ(Shop().GetBalance(Soft), 125);
    EXPECT_EQ(Shop().GetBalance(Key), 1);
    EXPECT_TRUE(PromoCodeRewards::CodeUsed("wELCOME"));
    // The list keeps the spelling that was claimed, "Welcome", not the "WELCOME" of the config;
    // only the lookup ignores case.
    EXPECT_THAT(PromoCodeRewards::UsedCodes(), ElementsAre("OLD", "older", "Welcome"));
}

class ChestTest : public RulesTest {
protected:
    ChestTest() { Start(); }

    std::shared_ptr<ChestReward> Open() const { return ChestReward::Open(chest, CurrencySource::Bought); }

    ContentShop::ParsedChest chest;
};

TEST_F(ChestTest, CurrencyTakesARangeAndReachesBothEnds) {
    chest.soft_reward = {5, 7};
    chest.hard_reward = {5};
    std::set<int> amounts;
    // If the three amounts are equally likely, 40 openings miss one of them about three times in
    // ten million.
    for (int opening = 0; opening < 40; ++opening)
        amounts.insert(Open()->SoftReward());

    EXPECT_THAT(amounts, ElementsAre(5, 6, 7));
    // A list with a single number is not a range, so hard_reward = {5} grants nothing.
    EXPECT_EQ(Shop().GetBalance(Hard), 10);
}

TEST_F(ChestTest, ShardsGoOnlyToDiceThatCanUseThem) {
    Die& finished = *Dice().GetDie(301);
    finished.CreditShards(70);
    finished.DebugUnlockAvailableTiers();
    chest.die_shards_reward = {301, 999, 103, 102};
    // Dice 301 (finished) and 999 (unknown) must drop out before the draw. That leaves weights 1
    // and 3: 0.24 x 4 = 0.96 falls below 1 and picks 103, while 0.26 x 4 = 1.04 picks 102. With
    // the two large weights still in, both values would land on 301.
    chest.die_shards_reward_chance = {1000, 1000, 1, 3};
    chest.die_shards_amount = 8;
    ScriptedRandom::Install().values = {0.24f, 0.26f};

    const auto reward = Open();
    EXPECT_EQ(reward->DieReward(), 103);
    EXPECT_EQ(reward->MaxShardsBefore(), 20);
    EXPECT_EQ(reward->MaxShardsBeforeBefore(), 10);
    EXPECT_EQ(Open()->DieReward(), 102);

    chest.die_shards_reward = {301};
    EXPECT_EQ(Open()->DieReward(), ChestReward::NoDie);
    EXPECT_EQ(finished.ShardsBalance(), 0);
}

TEST_F(ChestTest, DoublingGrantsEverythingAgainAsAnAdReward) {
    chest = {.soft_reward = {20, 20},
             .die_shards_reward = {102},
             .die_shards_reward_chance = {1},
             .die_shards_amount = 4,
             .hero_reward = {2, 3},
             .hero_reward_chance = {1, 1},
             .hero_tier_reward = {1, 2},
             .hero_tier_reward_chance = {1, 1},
             .hero_reward_amount = {1, 9},
             .hero_reward_amount_chance = {1, 1},
             .extraHeroTiers = {{1, 3}}};
    // The last three values pick the second hero, the second tier and the first amount: one tier 2
    // copy of hero 3, doubled to 2. The extra entry {1, 3} adds three tier 1 copies, doubled to 6.
    ScriptedRandom::Install().values = {0.5f, 0.9f, 0.9f, 0.1f};
    const auto reward = Open();
    reward->Double();

    using Copies = ChestReward::HeroRewardData;
    EXPECT_THAT(reward->HeroReward(), ElementsAre(Copies{3, 2, 2}, Copies{3, 1, 6}));
    EXPECT_EQ(reward->SoftReward(), 40);
    EXPECT_EQ(reward->DieAmount(), 8);

    Restart();
    EXPECT_EQ(Shop().GetBalance(Soft), 140);
    // Only the 20 Soft added by Double() count as an ad reward; the first 20 came from a bought
    // chest.
    EXPECT_EQ(PlayerSettings::StatisticsSoftAdReward(), 20);
    EXPECT_EQ(Dice().GetDie(102)->ShardsBalance(), 8);
    EXPECT_EQ(GameData::GetHeroData(HeroID::deidre).GetOwnedCopies(1), 6);
    EXPECT_EQ(GameData::GetHeroData(HeroID::deidre).GetOwnedCopies(2), 2);
}

// Each grant saves on its own, and a chest grants up to five things: it saves once, when they are all granted.
TEST_F(ChestTest, OpeningSavesOnceWithEverythingItGrants) {
    chest = {.soft_reward = {20, 20},
             .hard_reward = {3, 3},
             .die_shards_reward = {102},
             .die_shards_reward_chance = {1},
             .die_shards_amount = 4,
             .hero_reward = {3},
             .hero_reward_chance = {1},
             .hero_tier_reward = {2},
             .hero_tier_reward_chance = {1},
             .hero_reward_amount = {5},
             .hero_reward_amount_chance = {1}};
    ASSERT_FALSE(Heroes().GetHero(HeroID::deidre)->IsUnlocked());
    saveCount = 0;
    Open();
    EXPECT_EQ(saveCount, 1);

    Restart();
    EXPECT_EQ(Shop().GetBalance(Soft), 120);
    EXPECT_EQ(Shop().GetBalance(Hard), 13);
    EXPECT_EQ(Dice().GetDie(102)->ShardsBalance(), 4);
    EXPECT_EQ(GameData::GetHeroData(HeroID::deidre).GetOwnedCopies(2), 5);
    EXPECT_TRUE(Heroes().GetHero(HeroID::deidre)->IsUnlocked());
}

TEST_F(ChestTest, TheTutorialChestReadsBackEmptyAndDoublesToNothing) {
    chest.soft_reward = {20, 20};
    Open();
    EXPECT_EQ(GameData::TutorialData().LastChestReward(), nullptr);
    chest.chestType = ChestType::Tutorial;
    const auto opened = Open();
    EXPECT_EQ(GameData::TutorialData().LastChestReward(), opened);

    Restart();
    const auto stored = GameData::TutorialData().LastChestReward();
    ASSERT_NE(stored, nullptr);
    stored->Double();
    EXPECT_EQ(stored->DieReward(), ChestReward::NoDie);
    EXPECT_THAT(stored->HeroReward(), IsEmpty());
    // Both openings paid 20, so 100 + 40 = 140. The reward read back after the restart exists but
    // holds no contents, so doubling it adds nothing.
    EXPECT_EQ(Shop().GetBalance(Soft), 140);
}

} // namespace
