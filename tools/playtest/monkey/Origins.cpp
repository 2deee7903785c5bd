/*
 * Prepares the player state from which a monkey run begins. OriginOf maps a seed to a kind of
 * player, and SetOut turns that choice into a real game. For an origin with progress, it first
 * plays the save forward through the game's own managers: levels, heroes, dice, then currency and
 * spells. It then writes a file of remote values and restarts, so that the game comes up with
 * both. The randomness comes from the one Whim passed in, so the order of the draws is part of
 * what a seed reproduces.
 */
#include "playtest/monkey/Origins.h"

#include "content/remote/RemoteConfig.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/monkey/Whim.h"
#include "shop/ShopManager.h"

#include <fmt/ranges.h>

#include <fstream>
#include <span>

namespace Playtest {

using namespace Kestrun;

namespace {

// The Late amounts are upper bounds at progress 1 and shrink in proportion. At progress 0.3 the
// soft currency is drawn from up to 0.3 * 60000 = 18000.
constexpr float LateWallet = 60000.f;
constexpr float LateGems = 6000.f;
constexpr float LateDieExp = 3000.f;
constexpr float LateShards = 200.f;
constexpr float LateCopies = 30.f;
constexpr int CopyTiers = 3;

// Doubled braces come out as single ones, and only the last pair of braces takes the level.
std::string RaterAfter(int level) {
    return fmt::format(R"({{"rater_enabled": true, "rater_url": "https://example.com", "rater_stage_trigger": {}}})",
                       level);
}

/// Each keeps its shipped value half of the time.
void DrawRemoteValues(const Driver& game, int nextLevel, Whim& whim) {
    // Holds finished "key": value pairs. If no key is drawn, the file still gets an empty JSON
    // object, {}.
    std::vector<std::string> values;
    const auto draw = [&](std::string_view key, std::initializer_list<std::string> choices) {
        // The second draw happens only if the first succeeds, so adding or moving a key shifts the
        // later draws of the same seed.
        if (whim.Chance(0.5f))
            values.push_back(fmt::format(R"("{}": {})", key, whim.OneOf(choices)));
    };
    // The {:?} format adds quotation marks and escapes, which a JSON string needs. The numeric
    // choices go in bare.
    const auto quoted = [](std::string_view text) { return fmt::format("{:?}", text); };

    for (const std::string_view key :
         {RemoteConfig::NoAdsVariantKey, RemoteConfig::StarterPackTypeKey, RemoteConfig::EnableBaitOffersKey,
          RemoteConfig::AnimationToggleKey, RemoteConfig::EnergyOnKey, RemoteConfig::OffersTutorialKey,
          RemoteConfig::NoAdsCounterTypeKey, RemoteConfig::BundlePricesKey})
        draw(key, {"0", "1"});
    draw(RemoteConfig::NoAdsCounterKey, {"1", "2"});
    draw(RemoteConfig::EnergyMaxBaseKey, {"5", "12"});
    draw(RemoteConfig::NewDiceShopBannerKey,
         {quoted(RemoteConfig::BannerPromoChest), quoted(RemoteConfig::BannerNewDropRates)});
    draw(RemoteConfig::NewDiceShopBannerTimerKey, {quoted("20/04/2027 12:00")});
    draw(RemoteConfig::PromoCodesKey, {R"([{"code": "WELCOME", "rewards": "soft;500;hard;50;key;1"}])"});
    draw(RemoteConfig::RaterConfigKey, {RaterAfter(nextLevel)});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before SetOut restarts the game.
    std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName)
        << fmt::format("{{{}}}", fmt::join(values, ", "));
}

// The fraction is cut off, so a draw below 1 gives 0.
int AmountUpTo(float most, Whim& whim) {
    return static_cast<int>(whim.UpTo(most));
}

/// Returns the unique id of the level that comes next, or of the last.
int WinLevels(float progress) {
    const auto& worlds = ContentWorld::Instance().worlds;
    std::vector<const ContentWorld::ParsedLevel*> levels;
    for (const auto& world : worlds) {
        for (const auto& level : world.levels)
            levels.push_back(&level);
    }
    // Rounds down: with 50 levels, progress 0.3 wins the first 15 and levels[15] comes next. At
    // progress 1 there is no next level, hence the std::min in the return.
    const auto won = static_cast<std::size_t>(progress * static_cast<float>(levels.size()));
    BattleManager& battles = *BattleManager::Instance();
    for (const auto* level : std::span(levels).first(won)) {
        battles.UnlockLevel(static_cast<int>(level->worldID), level->worldLevel);
        battles.GetLevelData(*level)->Complete();
    }
    return battles.GetLevelData(*levels[std::min(won, levels.size() - 1)])->UniqueID();
}

void DevelopDice(float progress, Whim& whim) {
    for (Die* die : DieManager::Instance()->DieList()) {
        // Progress 0.1 unlocks a die with a chance of 0.4, and at 0.8 the share is above 1. Hero
        // dice are not unlocked here, but one that is already unlocked is developed below like the
        // others.
        if (!die->IsHeroDie() && whim.Chance(progress + 0.3f))
            DieManager::Instance()->UnlockDie(die->DieID());
        // Each further tier needs its own lucky draw. At progress 1 the chance is 0.9 for one tier
        // and 0.81 for two.
        while (die->IsUnlocked() && !die->IsMaxTier() && whim.Chance(progress * 0.9f)) {
            // Credits what the next tier requires, so that the unlock can be paid for whatever the
            // die held before.
            die->CreditShards(die->NextTierRequiredShards());
            die->UnlockNextTier();
            for (const Die::Side& side : die->GetDieSides(die->Tier()))
                GameData::GetDieData(die->DieID())
                    .GetDieTierData(die->Tier())
                    .UnlockSide(static_cast<int>(side.dieSideID));
        }
        // These are left over after the upgrades, and locked dice get them too.
        die->CreditShards(AmountUpTo(progress * LateShards, whim));
        die->CreditExp(AmountUpTo(progress * LateDieExp, whim));
    }
}

void CollectHeroes(float progress, Whim& whim) {
    HeroManager& heroes = *HeroManager::Instance();
    for (const Ref<Hero>& hero : heroes.HeroList()) {
        if (!whim.Chance(progress))
            continue;
        // A collected hero gets at least one copy in each of the tiers 1 to CopyTiers.
        for (int tier = 1; tier <= CopyTiers; ++tier)
            heroes.CreateHero(hero->HeroID(), tier, 1 + AmountUpTo(progress * LateCopies, whim));
        // The 0.9 makes up for the cut fraction. With a MaxTier of 5 and progress 1 the bound is
        // 4.9, which gives tiers 1 to 5; with a bound of 4 the top tier would hardly ever come up.
        hero->Data().SetTier(1 + AmountUpTo(progress * static_cast<float>(hero->MaxTier() - 1) + 0.9f, whim));
    }
}

void FillPurse(float progress, Whim& whim) {
    ShopManager& shop = *ShopManager::Instance();
    shop.CreditBalance(CurrencyType::Soft, AmountUpTo(progress * LateWallet, whim), CurrencySource::Generated);
    shop.CreditBalance(CurrencyType::Hard, AmountUpTo(progress * LateGems, whim), CurrencySource::Generated);
    for (const Ref<Spell>& spell : SpellManager::Instance()->SpellList())
        spell->AddCharges(whim.Between(0, 3));
}

} // namespace

Origin OriginOf(std::uint64_t seed) {
    using enum Content::TutorialVariant;
    const std::vector<Origin> origins{{"a mid-game save", {}, 0.3f}, {"new, with the long tutorials", EasyLong},
                                      {"a late save", {}, 0.8f},     {"new, with the short tutorials", EasyShort},
                                      {"an early save", {}, 0.1f},   {"new, with the one-piece tutorial", Monolith},
                                      {"a finished save", {}, 1.f},  {"a save half-way through", {}, 0.55f}};
    // There are eight origins, so seed 10 gives index 2, the late save, and seed 8 starts over
    // with the first.
    return origins[seed % origins.size()];
}

void SetOut(Driver& game, const Origin& origin, Whim& whim) {
    // A new player has won nothing, so the rater's trigger stays at level 1.
    int nextLevel = 1;
    if (origin.progress > 0.f) {
        game.ReachMenu();
        nextLevel = WinLevels(origin.progress);
        CollectHeroes(origin.progress, whim);
        DevelopDice(origin.progress, whim);
        FillPurse(origin.progress, whim);
        // The changes so far are in memory, and the restart below must find them in the save.
        GameData::Save();
    }
    DrawRemoteValues(game, nextLevel, whim);
    game.Restart();
}

} // namespace Playtest
