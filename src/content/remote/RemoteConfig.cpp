/*
 * Turns the remotely set text under each key into a number, flag, enumeration member or document.
 * `Text` asks the remote service and falls back to the built-in default; `Read` parses that and,
 * if it makes no sense, warns once and parses the default instead. Getters wrapped in `Cached`
 * freeze their first answer, so the remote values have to be there before that call, while
 * unwrapped ones such as `BundlePrices` read anew. Three optional documents take a middle way:
 * they are kept once read and retried until then.
 */
#include "content/remote/RemoteConfig.h"

#include "engine/base/Log.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <array>
#include <cmath>
#include <set>

namespace Content {

namespace Remote = Kestrun::Remote;
using Kestrun::Managers::EnergyShop;

namespace {

enum AdMode { NoAds = 1, RewardedOnly, InterstitialOnly, BothKinds };

constexpr double SecondsPerHour = 3600;

std::string DefaultText(std::string_view key) {
    const auto* const entry = FindBy(RemoteConfig::DefaultValues(), &Platform::RemoteValues::value_type::first, key);
    return entry ? entry->second : std::string();
}

// An empty text from the service counts as a value and is kept; the default steps in only when
// there is no service or it has nothing for the key.
std::string Text(std::string_view key) {
    const auto* const service = Application::Current().FindService<Platform::IRemoteConfigService>();
    std::optional<std::string> value = service ? service->Value(key) : std::nullopt;
    return value ? std::move(*value) : DefaultText(key);
}

AppWide<std::set<std::string, std::less<>>> unusableKeys;

/// Once for each key, as some are read all the time. The value is left out, for it may hold promo codes.
void WarnOfUnusable(std::string_view key) {
    if (unusableKeys->emplace(key).second)
        Log::Warning("The remote value of \"{}\" makes no sense, and is ignored.", key);
}

/// What `parse` makes of the key's value or, if it gives none for that, of the key's default.
template <class Parse>
auto Read(std::string_view key, Parse parse) {
    auto value = parse(Text(key));
    if (!value) {
        WarnOfUnusable(key);
        value = parse(DefaultText(key));
    }
    // If the default fails too, the result is the type's zero value: 0, false, a blank document,
    // or the enumeration's member 0. For `BundlePricesType` that is `Regular`, not `None`, which
    // is -1.
    return std::move(value).value_or(typename decltype(value)::value_type{});
}

/// Calls `read` once in a run. Every lambda is a type of its own, so each caller gets its own slot.
template <class Reader>
const auto& Cached(Reader read) {
    // The reference given out points into this slot, so it outlives the call, and a remote value
    // that arrives after the first call goes unseen.
    static AppWide<std::optional<decltype(read())>> slot;
    if (!*slot)
        slot->emplace(read());
    return **slot;
}

int Integer(std::string_view key) {
    return Read(key, StringExtensions::ToNullInt);
}

std::optional<bool> ParseBoolean(std::string_view text) {
    constexpr std::array<std::string_view, 4> yes{"1", "true", "yes", "on"};
    constexpr std::array<std::string_view, 4> no{"0", "false", "no", "off"};
    const std::string word = StringExtensions::ToLower(StringExtensions::Trim(text));
    // " Yes " gives true and "OFF" false, while "2" or an empty text gives nothing, so `Read`
    // turns to the default.
    return Contains(yes, word) || Contains(no, word) ? std::optional(Contains(yes, word)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> ParseMemberNumber(std::string_view text) {
    const auto number = StringExtensions::ToNullInt(text);
    // The enumerations read here have int beneath them, so casting any number is well defined and
    // the check can follow. For `BundlePricesType`, "2" gives `High`, "-1" gives `None` and "3"
    // nothing.
    return number && IsDeclared(static_cast<E>(*number)) ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <class T>
std::optional<T> ParseDocument(std::string_view text, T record = {}) {
    return FromJson(text, record) ? std::optional(std::move(record)) : std::nullopt;
}

template <class T>
T Document(std::string_view key) {
    return Read(key, [](std::string_view text) { return ParseDocument<T>(text); });
}

/// For a key whose value is usually empty. Some are read often, and parsing an empty text fails by throwing, so it
/// is not tried.
template <class T>
std::optional<T> OptionalDocument(std::string_view key) {
    const std::string text = Text(key);
    if (text.empty())
        return std::nullopt;
    std::optional<T> document = ParseDocument<T>(text);
    if (!document)
        WarnOfUnusable(key);
    return document;
}

std::optional<double> ParseHourlyRate(std::string_view secondsPerPoint) {
    const double seconds = StringExtensions::ToDecimal(secondsPerPoint);
    // Turns seconds per point into points per hour: "720" gives 5. The second test catches a tiny
    // number whose quotient overflows to infinity, and not-a-number, which slips past `<= 0`.
    if (seconds <= 0 || !std::isfinite(SecondsPerHour / seconds))
        return std::nullopt;
    return SecondsPerHour / seconds;
}

/// Three parts, of which a missing one is empty and so reads 0.
std::vector<std::string> EnergyParts(std::string_view key) {
    std::vector<std::string> parts = StringExtensions::Split(Text(key));
    // Also cuts off further parts, so callers can use indexes 0 to 2 without a check.
    parts.resize(3);
    return parts;
}

// Adds only the JSON field names to its base and holds no data of its own, so `AdRewards` can copy
// a list of these into a list of plain `ParsedAdReward` without loss.
struct AdRewardJson : ContentShop::ParsedAdReward {
    void Describe(Archive& archive) {
        std::string spells;
        archive.Field("ad_id", adID);
        archive.Field("soft_amount", softAmount);
        archive.Field("hard_amount", hardAmount);
        archive.Field("spell_id", spells);
        archive.Field("spell_amount", spellAmount);
        spellIDs = StringExtensions::ToIntArray(spells);
    }
};

struct PromoCodeJson {
    std::string code;
    /// Pairs of a currency and an amount, all separated by ";".
    std::string rewards;

    void Describe(Archive& archive) {
        archive.Field("code", code);
        archive.Field("rewards", rewards);
    }
};

// Only these three can be given by a code, in either case: "HARD" and "hard" both match. Other
// names give nothing, and the caller drops the pair.
std::optional<CurrencyType> PromoCurrency(std::string_view name) {
    for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Key}) {
        if (StringExtensions::ToLower(name) == StringExtensions::ToLower(EnumName(currency)))
            return currency;
    }
    return std::nullopt;
}

std::vector<Remote::PromoReward> ParsePromoRewards(std::string_view text) {
    const std::vector<std::string> items = StringExtensions::Split(text);
    std::vector<Remote::PromoReward> rewards;
    // Steps over pairs: "soft;100;key;2" gives two rewards. Adding 1 to the index, not taking 1
    // from the size, keeps an empty list from wrapping round; an item left without a partner is
    // ignored.
    for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
        const auto currency = PromoCurrency(items[index]);
        const auto amount = StringExtensions::ToNullInt(items[index + 1]);
        if (currency && amount)
            rewards.push_back({*currency, *amount});
    }
    return rewards;
}

// These keep a document only once it has been read, and try again until then.
AppWide<std::optional<std::vector<ContentShop::ParsedAdReward>>> adRewards;
AppWide<std::optional<std::vector<Remote::ChestOverride>>> chestsContent;
AppWide<std::optional<Remote::HeroesRemoteData>> heroesTiers;

} // namespace

BundlePricesType RemoteConfig::BundlePrices() {
    return Read(BundlePricesKey, ParseMemberNumber<BundlePricesType>);
}

BundlePricesType RemoteConfig::BundlePromoPrices() {
    return Read(BundlePromoPricesKey, ParseMemberNumber<BundlePricesType>);
}

BundleContentType RemoteConfig::BundlePromoContentType() {
    return Read(BundlePromoContentKey, ParseMemberNumber<BundleContentType>);
}

bool RemoteConfig::NoAdsVariant() {
    return Integer(NoAdsVariantKey) == 1;
}

bool RemoteConfig::EnableBaitOffers() {
    return Read(EnableBaitOffersKey, ParseBoolean);
}

DateTime RemoteConfig::NewDiceShopBannerTimer() {
    return Read(NewDiceShopBannerTimerKey,
                [](std::string_view text) { return DateTime::Parse(text, "dd/MM/yyyy HH:mm"); });
}

bool RemoteConfig::AnimationToggle() {
    return Integer(AnimationToggleKey) == 1;
}

EnemiesDifficulty RemoteConfig::EnemiesDifficulty() {
    // Meant: the key numbers the two the other way round from the enumeration.
    switch (Integer(EnemiesDifficultyKey)) {
    // `Content::` is needed, as in the body the bare name means this function. Numbers other than
    // 1 and 2 give `Baseline`.
    case 1: return Content::EnemiesDifficulty::Harder;
    case 2: return Content::EnemiesDifficulty::Easier;
    default: return Content::EnemiesDifficulty::Baseline;
    }
}

RewardsAmount RemoteConfig::RewardsAmount() {
    return Read(RewardsAmountKey, ParseMemberNumber<Content::RewardsAmount>);
}

std::string RemoteConfig::PromoCodesString() {
    return Text(PromoCodesKey);
}

// Nothing means that no entry has this code, or that the list could not be read; an empty list
// means that the code exists but none of its pairs is usable. Upper or lower case makes no
// difference.
std::optional<std::vector<Remote::PromoReward>> RemoteConfig::GetPromoCodeRewards(std::string_view promoCode) {
    const auto entries = OptionalDocument<std::vector<PromoCodeJson>>(PromoCodesKey);
    const auto upperCode = [](const PromoCodeJson& entry) { return StringExtensions::ToUpper(entry.code); };
    const PromoCodeJson* entry = entries ? FindBy(*entries, upperCode, StringExtensions::ToUpper(promoCode)) : nullptr;
    return entry ? std::optional(ParsePromoRewards(entry->rewards)) : std::nullopt;
}

int RemoteConfig::AdConfig() {
    // Fixed by the first call, so the three questions below agree with each other for the whole
    // run.
    return Cached([] { return Integer(AdsKey); });
}

bool RemoteConfig::AdsEnabled() {
    return AdConfig() != NoAds;
}

bool RemoteConfig::AdsInterstitialEnabled() {
    return AdConfig() == InterstitialOnly || AdConfig() == BothKinds;
}

bool RemoteConfig::AdsRewardedEnabled() {
    return AdConfig() == RewardedOnly || AdConfig() == BothKinds;
}

int RemoteConfig::AdInterstitialDelay() {
    return Cached([] { return Integer(AdsInterstitialKey); });
}

int RemoteConfig::SpSwipeTimeDelay() {
    return Cached([] { return Integer(SpSwipeTimeKey); });
}

const std::vector<ContentShop::ParsedAdReward>& RemoteConfig::AdRewards() {
    // Until a remote list is read, each call tries again and answers with the shop's own table, so
    // two calls can give different lists. An empty remote text is no failure and brings no
    // warning.
    if (!*adRewards) {
        if (const auto remote = OptionalDocument<std::vector<AdRewardJson>>(AdRewardsKey))
            adRewards->emplace(remote->begin(), remote->end());
    }
    return *adRewards ? **adRewards : ContentShop::Instance().adRewards;
}

NoAdsCounterType RemoteConfig::NoAdsCounterType() {
    return Cached([] {
        using enum Content::NoAdsCounterType;
        const std::string type = Text(NoAdsCounterTypeKey);
        // Matched exactly, case included; other texts count as `Gameplay` without a warning.
        if (type == "ads_rewarded")
            return AdsRewarded;
        return type == "ads_interstitial" ? AdsInterstitial : Gameplay;
    });
}

int RemoteConfig::NoAdsCounter() {
    return Cached([] { return Integer(NoAdsCounterKey); });
}

bool RemoteConfig::EnergyOn() {
    return Cached([] { return Integer(EnergyOnKey) == 1; });
}

int RemoteConfig::EnergyMaxBase() {
    return Cached([] { return Integer(EnergyMaxBaseKey); });
}

double RemoteConfig::EnergyRegenHourly() {
    return Cached([] { return Read(EnergyRegenKey, ParseHourlyRate); });
}

EnergyShop RemoteConfig::EnergyShopFree() {
    return Cached([] {
        const auto parts = EnergyParts(EnergyShopFreeKey);
        return EnergyShop{.amount = StringExtensions::ToInt(parts[0]), .cooldown = StringExtensions::ToFloat(parts[1])};
    });
}

EnergyShop RemoteConfig::EnergyShopAd() {
    return Cached([] {
        const auto parts = EnergyParts(EnergyShopAdKey);
        // The text has the cooldown before the limit, but designated initializers must follow the
        // order of the struct's members, hence parts 0, 2, 1. "10;600;5" gives 10 energy, five
        // times a day, 600 seconds apart.
        return EnergyShop{.amount = StringExtensions::ToInt(parts[0]),
                          .limit = StringExtensions::ToInt(parts[2]),
                          .cooldown = StringExtensions::ToFloat(parts[1])};
    });
}

EnergyShop RemoteConfig::EnergyShopHard() {
    return Cached([] {
        // Here the second part is the cost, not a cooldown: "20;50;3" gives 20 energy for 50,
        // three times a day.
        const auto parts = EnergyParts(EnergyShopHardKey);
        return EnergyShop{.amount = StringExtensions::ToInt(parts[0]),
                          .cost = StringExtensions::ToInt(parts[1]),
                          .limit = StringExtensions::ToInt(parts[2])};
    });
}

const std::string& RemoteConfig::NewDiceShopBanner() {
    return Cached([] {
        const std::string banner = Text(NewDiceShopBannerKey);
        // Only the two known banners pass; other texts become `BannerOff`, so callers compare
        // against three values. The result is a copy, kept in the slot that the reference leads
        // to.
        return banner == BannerNewDropRates || banner == BannerPromoChest ? banner : std::string(BannerOff);
    });
}

bool RemoteConfig::DisplayOffersInTutorial() {
    return Cached([] { return Read(OffersTutorialKey, ParseBoolean); });
}

StarterPackType RemoteConfig::StarterPackType() {
    return Cached([] { return Read(StarterPackTypeKey, ParseMemberNumber<Content::StarterPackType>); });
}

const Remote::SpecialOffersConfig& RemoteConfig::SpecialOffersConfig() {
    return Cached([] { return Document<Remote::SpecialOffersConfig>(SpecialOffersConfigKey); });
}

const Remote::OfferTriggersConfig& RemoteConfig::OfferTriggersConfig() {
    return Cached([] { return Document<Remote::OfferTriggersConfig>(OfferTriggersConfigKey); });
}

const Remote::HeroDiceConfig& RemoteConfig::HeroDiceConfig() {
    return Cached([] { return Document<Remote::HeroDiceConfig>(HeroDiceKey); });
}

const Remote::HeroDiceSideConfig& RemoteConfig::HeroDiceSideConfig() {
    return Cached([] { return Document<Remote::HeroDiceSideConfig>(HeroDiceSidesKey); });
}

const Remote::RaterConfig& RemoteConfig::RaterConfig() {
    return Cached([] {
        // A member that the remote document leaves out keeps its default.
        const auto defaults = ParseDocument<Remote::RaterConfig>(DefaultText(RaterConfigKey)).value();
        // `defaults` is passed by value, so each attempt starts from a fresh copy. Capturing it by
        // reference works because `Read` is done with the lambda before it returns.
        return Read(RaterConfigKey, [&defaults](std::string_view text) { return ParseDocument(text, defaults); });
    });
}

const std::vector<Remote::ChestOverride>* RemoteConfig::ChestsContent() {
    // This does not go through `Read`, so there is no second try with the default, and the warning
    // is given here. Null tells the caller that no list could be read.
    if (!*chestsContent)
        *chestsContent = Remote::ChestOverride::ReadList(Text(ChestsContentKey));
    if (!*chestsContent)
        WarnOfUnusable(ChestsContentKey);
    return *chestsContent ? &**chestsContent : nullptr;
}

const Remote::HeroesRemoteData* RemoteConfig::HeroesTiers() {
    if (!*heroesTiers)
        *heroesTiers = OptionalDocument<Remote::HeroesRemoteData>(HeroesTiersKey);
    return *heroesTiers ? &**heroesTiers : nullptr;
}

} // namespace Content
