/*
 * Runs the daily rewards for watching ads. RecalculateAdTime renews them when the reset time has
 * passed and plans its own next run. Each claim checks PlayerSettings, shows an ad, and on success
 * grants the reward, marks it as claimed and commits, which saves and raises OnAdStateChanged. For
 * an owner of the no-ads pack the grant runs at once, inside the claiming call.
 */
#include "content/remote/RemoteConfig.h"
#include "data/clock/ServerTime.h"
#include "data/save/PlayerSettings.h"
#include "data/spells/SpellManager.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdManager.h"
#include "utility/collections/RandomPicks.h"

#include <cmath>

namespace Kestrun::Shop {
namespace {

int LadderLength() {
    return static_cast<int>(RemoteConfig::AdRewards().size());
}

// Null outside the ladder. With 4 rows the indices 0 to 3 are valid, and 4 means that all are
// claimed.
const ContentShop::ParsedAdReward* LadderRow(int index) {
    return index >= 0 && index < LadderLength() ? &RemoteConfig::AdRewards()[index] : nullptr;
}

void CommitAdState() {
    PlayerSettings::Save();
    ShopManager::OnAdStateChanged.Raise();
}

DateTime CalculateAdResetTime() {
    // The next midnight: Tuesday 15:30 gives Wednesday 00:00, and exactly Tuesday 00:00 gives
    // Wednesday 00:00 too.
    return ServerTime::UtcNow().AddDays(1).Date();
}

void RenewAdRewards() {
    PlayerSettings::SetShopAdResetTime(CalculateAdResetTime());
    PlayerSettings::SetShopAdRewardCount(0);
    PlayerSettings::SetShopAdSpellId(PlayerSettings::NoSpell);
    PlayerSettings::SetShopAdSpellAwarded(false);
    PlayerSettings::SetShopCommonSpellsAwarded(false);
    // Forgetting the drawn spells makes GetAdRewardSpellId draw new ones for the new day.
    for (int index = 0; index < LadderLength(); ++index)
        PlayerSettings::SetShopAdRewardSpell(index, PlayerSettings::NoSpell);
    CommitAdState();
}

int GetAdSpellId() {
    // A negative id means that none has been drawn yet. The draw is saved at once, so later calls
    // return the same spell even after a restart.
    if (PlayerSettings::ShopAdSpellId() < 0) {
        const Ref<Spell> spell = IEnumerableExtensions::RandomElement(SpellManager::Instance()->SpellList());
        PlayerSettings::SetShopAdSpellId(static_cast<int>(spell->SpellID()));
        PlayerSettings::Save();
    }
    return PlayerSettings::ShopAdSpellId();
}

void ClaimAdSpell() {
    SpellManager::Instance()->AddSpellCharges(GetAdSpellId(), 1);
    PlayerSettings::SetShopAdSpellAwarded(true);
    CommitAdState();
}

void OnClaimCommonSpells() {
    PlayerSettings::SetShopCommonSpellsAwarded(true);
    CommitAdState();
}

} // namespace

TimeSpan ShopManager::TimeLeftToAdReset() const {
    const DateTime resetTime = PlayerSettings::ShopAdResetTime();
    return resetTime - ServerTime::UtcNow();
}

void ShopManager::RecalculateAdTime() {
    if (TimeLeftToAdReset() < TimeSpan())
        RenewAdRewards();
    // Startup, a return to the foreground and the timer all lead here, so the pending look is
    // stopped first to keep just one.
    nextAdTimeCheck.Stop();
    // Rounded down: with 90.7 seconds left the next look comes after 90. In the last fraction of a
    // second the wait is 0, and it looks again until the reset time has passed.
    const auto wholeSeconds = static_cast<float>(std::trunc(TimeLeftToAdReset().TotalSeconds()));
    nextAdTimeCheck = CallLater(wholeSeconds, [this] { RecalculateAdTime(); });
}

void ShopManager::TryClaimAdReward() {
    if (PlayerSettings::ShopAdRewardCount() < LadderLength())
        AdManager::Instance()->TryShowRewarded(ProjectAds::Shop(), [this] { ClaimAdReward(); });
}

// Meant: the row is the one that is next when the ad ends, which after midnight is the first again.
void ShopManager::ClaimAdReward() {
    // The count of claimed rows is also the index of the next one. A count of 2 pays row 2 and
    // then stores 3.
    const int index = PlayerSettings::ShopAdRewardCount();
    const auto* row = LadderRow(index);
    if (!row) {
        LogWarning("Ad reward {} not found!", index);
        return;
    }
    if (row->softAmount > 0)
        CreditBalance(CurrencyType::Soft, row->softAmount, CurrencySource::AdReward);
    if (row->hardAmount > 0)
        CreditBalance(CurrencyType::Hard, row->hardAmount, CurrencySource::AdReward);
    if (row->spellAmount > 0)
        SpellManager::Instance()->AddSpellCharges(GetAdRewardSpellId(index), row->spellAmount);
    // Raised after the credits, so listeners to the balance events still see the old count.
    // OnAdStateChanged is the one that comes with the new count.
    PlayerSettings::SetShopAdRewardCount(index + 1);
    CommitAdState();
}

int ShopManager::GetAdRewardSpellId(int index) {
    const auto* row = LadderRow(index);
    // An index outside the ladder draws nothing and returns whatever is stored for it.
    if (row && PlayerSettings::GetShopAdRewardSpell(index) < 0) {
        PlayerSettings::SetShopAdRewardSpell(index, IEnumerableExtensions::RandomElement(row->spellIDs));
        PlayerSettings::Save();
    }
    return PlayerSettings::GetShopAdRewardSpell(index);
}

void ShopManager::TryClaimAdSpell() {
    if (!PlayerSettings::ShopAdSpellAwarded())
        AdManager::Instance()->TryShowRewarded(ProjectAds::FreeSpell(), ClaimAdSpell);
}

void ShopManager::TryClaimAdCommonSpells(Action onSuccess) {
    if (PlayerSettings::ShopCommonSpellsAwarded())
        return;
    AdManager::Instance()->TryShowRewarded(ProjectAds::FreeSpell(), [onSuccess = std::move(onSuccess)] {
        // Marked and saved before the refill, so a refill that throws does not leave the reward
        // open for a second claim.
        OnClaimCommonSpells();
        if (onSuccess)
            onSuccess();
    });
}

} // namespace Kestrun::Shop
