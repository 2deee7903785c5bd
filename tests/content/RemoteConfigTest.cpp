/*
 * Checks how RemoteConfig turns remote texts into typed values and what it answers when a text is
 * absent or unusable. The fixture installs constants and one ad reward from which several defaults
 * are derived, and Set puts a raw text under a key before the getters are asked. ExpectDefaults
 * holds the full list of fallbacks, so the test without a service and the test with nonsense are
 * held to the same answers.
 */
#include "content/remote/RemoteConfig.h"

#include "content/ContentConstants.h"
#include "support/engine/AppTest.h"
#include "support/rules/FixedRemoteConfig.h"

namespace Content {
namespace {

using Kestrun::Managers::EnergyShop;
using Kestrun::Remote::PromoReward;

class RemoteConfigTest : public AppTest {
protected:
    RemoteConfigTest() {
        ContentConstants& constants = ContentConstants::Install();
        constants.energyMax = 30;
        // Seconds for one unit of energy: ExpectDefaults expects 3600 / 600 = 6 an hour.
        constants.energyRegen = "600";
        constants.raterTriggerStageID = 8;
        ContentShop::Install().adRewards = {{.adID = 1}};
    }

    static void Set(std::string_view key, std::string value) { FixedRemoteConfig::Set(key, std::move(value)); }

    static void ExpectDefaults() {
        EXPECT_FALSE(RemoteConfig::AdsEnabled());
        EXPECT_FALSE(RemoteConfig::EnergyOn());
        EXPECT_TRUE(RemoteConfig::EnableBaitOffers());
        EXPECT_EQ(RemoteConfig::EnergyMaxBase(), 30);
        EXPECT_EQ(RemoteConfig::EnergyRegenHourly(), 6);
        EXPECT_EQ(RemoteConfig::NoAdsCounter(), 2);
        EXPECT_EQ(RemoteConfig::BundlePrices(), BundlePricesType::Regular);
        EXPECT_EQ(RemoteConfig::StarterPackType(), StarterPackType::UnlimitedEnergyAndNoAds);
        EXPECT_EQ(RemoteConfig::NewDiceShopBanner(), "off");
        EXPECT_EQ(RemoteConfig::NewDiceShopBannerTimer(), DateTime(2023, 8, 1));
        EXPECT_TRUE(RemoteConfig::SpecialOffersConfig().special_offers.empty());
        EXPECT_TRUE(RemoteConfig::OfferTriggersConfig().triggers.empty());
        EXPECT_TRUE(RemoteConfig::HeroDiceConfig().dice.empty());
        EXPECT_TRUE(RemoteConfig::HeroDiceSideConfig().sides.empty());
        EXPECT_EQ(RemoteConfig::RaterConfig().rater_stage_trigger, 8);
        EXPECT_EQ(RemoteConfig::HeroesTiers(), nullptr);
        // An unknown code gives no value at all rather than an empty list of rewards.
        EXPECT_EQ(RemoteConfig::GetPromoCodeRewards("x"), std::nullopt);
        // Compares addresses: the getter hands out the installed list itself, not a copy.
        EXPECT_EQ(&RemoteConfig::AdRewards(), &ContentShop::Instance().adRewards);
    }
};

TEST_F(RemoteConfigTest, WithoutAServiceTheDefaultsHold) {
    ExpectDefaults();
}

TEST_F(RemoteConfigTest, NonsenseGivesWayToTheDefaults) {
    for (const auto& [key, value] : RemoteConfig::DefaultValues())
        Set(key, "{\"dice\": [");
    // From here on the texts are readable as JSON or as numbers, so it is their shape or range
    // that has to be refused.
    Set(RemoteConfig::HeroesTiersKey, "[1]");
    Set(RemoteConfig::BundlePricesKey, "3");
    Set(RemoteConfig::StarterPackTypeKey, "-1");
    Set(RemoteConfig::EnergyRegenKey, "0");
    // The first row is good, yet the second spoils the whole list: ExpectDefaults wants no sides
    // at all.
    Set(RemoteConfig::HeroDiceSidesKey, R"({"sides": [{"die_id": 1}, {"die_id": "two"}]})");
    ExpectDefaults();
    EXPECT_EQ(RemoteConfig::ChestsContent(), nullptr);
}

TEST_F(RemoteConfigTest, CachedGettersKeepTheirOwnFirstAnswer) {
    Set(RemoteConfig::AdsKey, "3");
    EXPECT_TRUE(RemoteConfig::AdsInterstitialEnabled());
    EXPECT_FALSE(RemoteConfig::NoAdsVariant());

    Set(RemoteConfig::AdsKey, "2");
    Set(RemoteConfig::NoAdsVariantKey, "1");
    Set(RemoteConfig::NoAdsCounterKey, "12");
    // Asked for the first time after the change, it answers from 2 and not from the 3 that
    // AdsInterstitialEnabled saw.
    EXPECT_FALSE(RemoteConfig::AdsRewardedEnabled());
    // The earlier answer was given before this key had a value, and it does not stick.
    EXPECT_TRUE(RemoteConfig::NoAdsVariant());
    EXPECT_EQ(RemoteConfig::NoAdsCounter(), 12);
}

TEST_F(RemoteConfigTest, PromoCodesIgnoreCaseAndSkipBadPairs) {
    // Read as pairs: gems is no currency, many is no amount and the last hard has no partner,
    // which leaves 100 soft and 2 keys.
    Set(RemoteConfig::PromoCodesKey, R"([{"code": "GIFT", "rewards": "Soft;100;gems;5;hard;many;key;2;hard"}])");
    EXPECT_EQ(RemoteConfig::GetPromoCodeRewards("gift"),
              (std::vector<PromoReward>{{CurrencyType::Soft, 100}, {CurrencyType::Key, 2}}));
    // A code must match as a whole; the beginning of one is not enough.
    EXPECT_EQ(RemoteConfig::GetPromoCodeRewards("gif"), std::nullopt);
}

TEST_F(RemoteConfigTest, EnergyTextsFillTheirOwnFieldsAndMissingPartsReadZero) {
    // The ad text runs amount, cooldown, limit, which is not the order of the fields in
    // EnergyShop.
    Set(RemoteConfig::EnergyShopAdKey, "3;1.5;2");
    Set(RemoteConfig::EnergyShopHardKey, "x;40");
    EXPECT_EQ(RemoteConfig::EnergyShopAd(), (EnergyShop{.amount = 3, .limit = 2, .cooldown = 1.5f}));
    EXPECT_EQ(RemoteConfig::EnergyShopHard(), (EnergyShop{.cost = 40}));
}

TEST_F(RemoteConfigTest, UnreadableAdRewardsAreTriedAgain) {
    // The text in the second row rejects the list, so the row installed by the fixture, adID 1, is
    // served.
    Set(RemoteConfig::AdRewardsKey, R"([{"ad_id": 5}, {"soft_amount": "lots"}])");
    EXPECT_EQ(RemoteConfig::AdRewards().at(0).adID, 1);
    // That fallback is not kept, and the new list is read. Its unreadable x keeps its place as a
    // 0, so the spell count still matches the text.
    Set(RemoteConfig::AdRewardsKey, R"([{"ad_id": 5, "spell_id": "3;x"}])");
    EXPECT_THAT(RemoteConfig::AdRewards().at(0).spellIDs, testing::ElementsAre(3, 0));
}

} // namespace
} // namespace Content
