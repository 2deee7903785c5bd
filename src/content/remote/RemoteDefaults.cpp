/*
 * Builds the table of built-in values on the first request and hands out that same table from then
 * on. Values are text whatever type a getter returns, so switches, numbers and JSON documents are
 * all written as strings. Most are literals; the energy and rater entries draw on the content
 * constants and the store settings, so both are needed at the first call.
 */
#include "content/ContentConstants.h"
#include "content/remote/RemoteConfig.h"
#include "content/settings/ProjectSettingsDatabase.h"
#include "content/settings/StoreSettings.h"

namespace Content {
namespace {

// Being empty is what marks this table as not built yet.
AppWide<Platform::RemoteValues> defaultValues;

// Serializes a filled record instead of spelling out the JSON, so the default follows the record
// when its fields change.
std::string DefaultRaterConfig(const ContentConstants& constants) {
    return ToJson(Kestrun::Remote::RaterConfig{
        .rater_enabled = true,
        .rater_url = Havlo::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<StoreSettings>().storePageUrl,
        .rater_stage_trigger = constants.raterTriggerStageID,
        .rater_rewards = constants.raterRewards,
        .rater_rewards_amount = constants.raterRewardsAmount,
    });
}

} // namespace

// Constants or store settings that change after the first call are not picked up, as the filled
// table is never rebuilt.
const Platform::RemoteValues& RemoteConfig::DefaultValues() {
    if (!defaultValues->empty())
        return *defaultValues;

    const ContentConstants& constants = ContentConstants::Instance();
    // The values are owned strings because several are computed here.
    const std::pair<std::string_view, std::string> table[] = {
        {AdsKey, "1"},
        {AdsInterstitialKey, "2"},
        {AdRewardsKey, ""},
        {PromoCodesKey, ""},
        {BundlePricesKey, "0"},
        {BundlePromoPricesKey, "0"},
        {BundlePromoContentKey, "0"},
        {SpSwipeTimeKey, "10"},
        {RewardsAmountKey, "0"},
        {EnemiesDifficultyKey, "0"},
        {SpecialOffersConfigKey, "{}"},
        {OfferTriggersConfigKey, "{}"},
        {ChestsContentKey, "[]"},
        {EnableBaitOffersKey, "true"},
        {NewDiceShopBannerKey, "off"},
        {NewDiceShopBannerTimerKey, "01/08/2023 00:00"},
        {NoAdsVariantKey, "0"},
        {RaterConfigKey, DefaultRaterConfig(constants)},
        {EnergyOnKey, "0"},
        {EnergyMaxBaseKey, std::to_string(constants.energyMax)},
        {EnergyRegenKey, constants.energyRegen},
        {EnergyShopFreeKey, constants.energyShopFree},
        {EnergyShopAdKey, constants.energyShopAd},
        {EnergyShopHardKey, constants.energyShopHard},
        {HeroDiceKey, R"({"dice":[]})"},
        {HeroDiceSidesKey, R"({"sides":[]})"},
        {AnimationToggleKey, "0"},
        {NoAdsCounterTypeKey, "gameplay"},
        {NoAdsCounterKey, "2"},
        {OffersTutorialKey, "0"},
        {StarterPackTypeKey, "0"},
    };
    *defaultValues = Platform::RemoteValues(std::begin(table), std::end(table));
    return *defaultValues;
}

} // namespace Content
