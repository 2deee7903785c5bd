#pragma once

#include "content/ContentShop.h"
#include "content/enums/RemoteEnums.h"
#include "content/remote/EnergyShop.h"
#include "content/remote/RemoteRecords.h"
#include "engine/time/DateTime.h"
#include "platform/IRemoteConfigService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// Typed getters over the remotely configured values. None of them fails: a value that is missing or makes no sense
/// gives way to the key's built-in default, as do all values when no service has been provided.
class RemoteConfig {
public:
    static constexpr std::string_view AdsKey = "ingame_ads";
    static constexpr std::string_view AdsInterstitialKey = "interstitial";
    static constexpr std::string_view AdRewardsKey = "ad_rewards";
    static constexpr std::string_view PromoCodesKey = "promo_code_test";
    static constexpr std::string_view BundlePricesKey = "bundle_price";
    static constexpr std::string_view BundlePromoPricesKey = "bundle_promo_price";
    static constexpr std::string_view BundlePromoContentKey = "bundle_promo_content";
    static constexpr std::string_view SpSwipeTimeKey = "sp_swipe_time";
    static constexpr std::string_view RewardsAmountKey = "rewards_amount";
    static constexpr std::string_view EnemiesDifficultyKey = "enemies_difficulty";
    static constexpr std::string_view SpecialOffersConfigKey = "special_offers_config";
    static constexpr std::string_view OfferTriggersConfigKey = "offer_triggers_config";
    static constexpr std::string_view ChestsContentKey = "chests_content";
    static constexpr std::string_view EnableBaitOffersKey = "enable_bait_offers";
    static constexpr std::string_view NewDiceShopBannerKey = "new_dice_shop_banner";
    static constexpr std::string_view NewDiceShopBannerTimerKey = "new_dice_shop_banner_timer";
    static constexpr std::string_view NoAdsVariantKey = "noads_variant";
    static constexpr std::string_view RaterConfigKey = "rater_config";
    static constexpr std::string_view EnergyOnKey = "energy_on";
    static constexpr std::string_view EnergyMaxBaseKey = "energy_max_base";
    static constexpr std::string_view EnergyRegenKey = "energy_regen_time";
    static constexpr std::string_view EnergyShopFreeKey = "energy_shop_free";
    static constexpr std::string_view EnergyShopAdKey = "energy_shop_ad";
    static constexpr std::string_view EnergyShopHardKey = "energy_shop_premium";
    static constexpr std::string_view HeroDiceKey = "dice_tiers";
    static constexpr std::string_view HeroDiceSidesKey = "side_value";
    static constexpr std::string_view AnimationToggleKey = "animation_toggle";
    static constexpr std::string_view NoAdsCounterTypeKey = "no_ads_counter_type";
    static constexpr std::string_view NoAdsCounterKey = "no_ads_counter";
    static constexpr std::string_view OffersTutorialKey = "offers_tutorial";
    static constexpr std::string_view StarterPackTypeKey = "starter_pack_type";
    static constexpr std::string_view HeroesTiersKey = "heroes_tiers_config";

    /// The values of `NewDiceShopBanner`.
    static constexpr std::string_view BannerOff = "off";
    static constexpr std::string_view BannerNewDropRates = "on_new_droprates";
    static constexpr std::string_view BannerPromoChest = "on_promo_chest";

    /// What is registered with the service. Every key but `HeroesTiersKey` has one.
    static const Platform::RemoteValues& DefaultValues();

    // These read the service at every call.
    static BundlePricesType BundlePrices();
    static BundlePricesType BundlePromoPrices();
    static BundleContentType BundlePromoContentType();
    static bool NoAdsVariant();
    static bool EnableBaitOffers();
    static Engine::DateTime NewDiceShopBannerTimer();
    /// Whether a new save skips the dice-roll animation.
    static bool AnimationToggle();
    static Content::EnemiesDifficulty EnemiesDifficulty();
    static Content::RewardsAmount RewardsAmount();
    static std::string PromoCodesString();
    /// What a code grants, whatever the case it is typed in. None for an unknown code.
    static std::optional<std::vector<Kestrun::Remote::PromoReward>> GetPromoCodeRewards(std::string_view promoCode);

    // These keep their first answer for the rest of the run.
    /// 1 is no ads, 2 rewarded ads, 3 interstitials, 4 both. Anything else starts the ad system with neither kind.
    static int AdConfig();
    static bool AdsEnabled();
    static bool AdsInterstitialEnabled();
    static bool AdsRewardedEnabled();
    /// An interstitial follows every battle whose count is a multiple of this; none if it is 0.
    static int AdInterstitialDelay();
    /// Seconds between the swipes of the special-offer carousel.
    static int SpSwipeTimeDelay();
    /// The remote list, or else the shop table's.
    static const std::vector<ContentShop::ParsedAdReward>& AdRewards();
    static Content::NoAdsCounterType NoAdsCounterType();
    static int NoAdsCounter();
    static bool EnergyOn();
    static int EnergyMaxBase();
    static double EnergyRegenHourly();
    static Kestrun::Managers::EnergyShop EnergyShopFree();
    static Kestrun::Managers::EnergyShop EnergyShopAd();
    static Kestrun::Managers::EnergyShop EnergyShopHard();
    static const std::string& NewDiceShopBanner();
    static bool DisplayOffersInTutorial();
    static Content::StarterPackType StarterPackType();
    static const Kestrun::Remote::SpecialOffersConfig& SpecialOffersConfig();
    static const Kestrun::Remote::OfferTriggersConfig& OfferTriggersConfig();
    static const Kestrun::Remote::HeroDiceConfig& HeroDiceConfig();
    static const Kestrun::Remote::HeroDiceSideConfig& HeroDiceSideConfig();
    static const Kestrun::Remote::RaterConfig& RaterConfig();
    /// The elements that can be read. Null when the value is no JSON list.
    static const std::vector<Kestrun::Remote::ChestOverride>* ChestsContent();
    /// Null when there is no readable document, as is usual.
    static const Kestrun::Remote::HeroesRemoteData* HeroesTiers();

    // These are settled, and no longer remote.
    static bool DebugAlwaysShowAds() { return false; }
    static Content::TutorialVariant TutorialVariant() { return Content::TutorialVariant::EasyLong; }
    static Content::HeroesDistribution HeroesDistribution() { return Content::HeroesDistribution::New; }
    static Content::DiceDistribution DiceDistribution() { return Content::DiceDistribution::Old; }
};

} // namespace Content
