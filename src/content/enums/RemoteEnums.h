#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// Which rows of the shop table are on sale.
enum class BundlePricesType { None = -1, Regular, New, High };

constexpr auto EnumNames(BundlePricesType) {
    using enum BundlePricesType;
    return NameTable<BundlePricesType>({{None, "None"}, {Regular, "Regular"}, {New, "New"}, {High, "High"}});
}

/// Which contents the promotional bundle has.
enum class BundleContentType { First, Second, Third };

constexpr auto EnumNames(BundleContentType) {
    using enum BundleContentType;
    return NameTable<BundleContentType>({{First, "First"}, {Second, "Second"}, {Third, "Third"}});
}

/// What is counted towards offering the no-ads pack.
enum class NoAdsCounterType { Gameplay, AdsInterstitial, AdsRewarded };

constexpr auto EnumNames(NoAdsCounterType) {
    using enum NoAdsCounterType;
    return NameTable<NoAdsCounterType>({
        {Gameplay, "Gameplay"},
        {AdsInterstitial, "AdsInterstitial"},
        {AdsRewarded, "AdsRewarded"},
    });
}

/// Which list of enemy dice is played.
enum class EnemiesDifficulty { Baseline, Easier, Harder };

constexpr auto EnumNames(EnemiesDifficulty) {
    using enum EnemiesDifficulty;
    return NameTable<EnemiesDifficulty>({{Baseline, "Baseline"}, {Easier, "Easier"}, {Harder, "Harder"}});
}

/// How generous rewards are.
enum class RewardsAmount { Baseline, More, Less };

constexpr auto EnumNames(RewardsAmount) {
    using enum RewardsAmount;
    return NameTable<RewardsAmount>({{Baseline, "Baseline"}, {More, "More"}, {Less, "Less"}});
}

/// Which set of tutorials a new player gets.
enum class TutorialVariant { Monolith, EasyShort, EasyLong };

constexpr auto EnumNames(TutorialVariant) {
    using enum TutorialVariant;
    return NameTable<TutorialVariant>({{Monolith, "Monolith"}, {EasyShort, "EasyShort"}, {EasyLong, "EasyLong"}});
}

/// The scheme by which heroes are handed out.
enum class HeroesDistribution { Old, New };

constexpr auto EnumNames(HeroesDistribution) {
    using enum HeroesDistribution;
    return NameTable<HeroesDistribution>({{Old, "Old"}, {New, "New"}});
}

/// The scheme by which dice are handed out.
enum class DiceDistribution { Old, New };

constexpr auto EnumNames(DiceDistribution) {
    using enum DiceDistribution;
    return NameTable<DiceDistribution>({{Old, "Old"}, {New, "New"}});
}

/// What the starter pack holds.
enum class StarterPackType { UnlimitedEnergyAndNoAds, Ralf, Jarvo, Visago };

constexpr auto EnumNames(StarterPackType) {
    using enum StarterPackType;
    return NameTable<StarterPackType>({
        {UnlimitedEnergyAndNoAds, "UnlimitedEnergyAndNoAds"},
        {Ralf, "Ralf"},
        {Jarvo, "Jarvo"},
        {Visago, "Visago"},
    });
}

} // namespace Content
