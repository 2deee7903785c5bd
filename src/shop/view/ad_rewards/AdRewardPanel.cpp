#include "shop/view/ad_rewards/AdRewardPanel.h"

#include "content/remote/RemoteConfig.h"
#include "data/rewards/Rewards.h"
#include "data/save/PlayerSettings.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"
#include "shop/view/ad_rewards/AdRewardTab.h"
#include "shop/view/ad_rewards/SpecialOfferItemView.h"
#include "utility/text/FormatHelper.h"

#include <algorithm>
#include <optional>

namespace Kestrun::UI::MainMenu::AdRewards {
namespace {

/// Hands `each` the rewards of a row in the order in which its tiles show them. `spellOf` gives the row's spell, or
/// none to leave it out.
template <class SpellOf, class Each>
void EachReward(const ContentShop::ParsedAdReward& row, SpellOf spellOf, Each each) {
    if (row.softAmount > 0)
        each(CurrencyReward(CurrencyType::Soft, row.softAmount, CurrencySource::AdReward));
    if (row.hardAmount > 0)
        each(CurrencyReward(CurrencyType::Hard, row.hardAmount, CurrencySource::AdReward));
    if (row.spellAmount > 0) {
        if (const std::optional<int> spell = spellOf())
            each(SpellReward(*spell, row.spellAmount));
    }
}

/// How many tiles a row's rewards take, its spell among them whether it is picked yet or not.
int RewardsIn(const ContentShop::ParsedAdReward& row) {
    int count = 0;
    EachReward(row, [] { return std::optional(0); }, [&count](const Reward&) { ++count; });
    return count;
}

} // namespace

int AdRewardPanel::ClaimedAds() {
    return PlayerSettings::ShopAdRewardCount();
}

void AdRewardPanel::OnEnable() {
    subscriptions += ShopManager::OnAdStateChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void AdRewardPanel::Refresh() {
    if (!RemoteConfig::AdsRewardedEnabled()) {
        SetActive(false);
        return;
    }
    const int rows = static_cast<int>(RemoteConfig::AdRewards().size());
    const int claimed = ClaimedAds();
    selectedAd = RowToShow(claimed, rows);

    if (rows != std::ssize(tabs))
        RebuildTabs(rows);
    for (const auto& tab : tabs)
        tab->Refresh(claimed, selectedAd);

    const bool finished = claimed >= rows;
    claimButton->SetActive(!finished && selectedAd == claimed);
    timer->SetActive(finished);
    RefreshTimer();
    // The tiles made ahead are given out from the back, in the order in which they were made.
    Tiles ahead = std::exchange(tilesAhead, {});
    std::ranges::reverse(ahead);
    for (const auto& tile : rewardParent->Children()) {
        if (std::ranges::find(ahead, tile->Get<SpecialOfferItemView>(), &Ref<SpecialOfferItemView>::Get) == ahead.end())
            tile->Destroy();
    }
    if (!finished)
        ShowSelectedRow(ahead);
    for (const auto& tile : ahead) {
        if (tile)
            tile->GetNode().Destroy();
    }
}

void AdRewardPanel::ActionSelect(int index) {
    selectedAd = index;
    ShopManager::Instance()->RecalculateAdTime();
    Refresh();
}

void AdRewardPanel::ActionTryClaim() {
    ShopManager::Instance()->TryClaimAdReward();
    Refresh();
}

void AdRewardPanel::ToggleAllButtonLock(bool shouldLock) const {
    for (const auto& tab : tabs)
        tab->ToggleButtonLock(shouldLock);
    claimButton->SetActive(!shouldLock);
}

void AdRewardPanel::RefreshTimer() const {
    timer->SetText(FormatHelper::ClockTime(ShopManager::Instance()->TimeLeftToAdReset()));
}

bool AdRewardPanel::MakePartAhead() {
    if (!RemoteConfig::AdsRewardedEnabled() || IsActiveAndEnabled() || !tabs.empty())
        return false;
    const auto& rows = RemoteConfig::AdRewards();
    const int claimed = ClaimedAds();
    const int shown = RowToShow(claimed, static_cast<int>(rows.size()));
    if (tabsAhead.size() < rows.size()) {
        AdRewardTab& tab = tabPrefab.Instantiate(*tabParent);
        tab.SetActive(false);
        // Numbered and drawn as the panel's first refresh will, so that its label is typeset with the page's other
        // texts and its pictures are read ahead; that refresh numbers and draws it again from what holds then.
        tab.Init(*this, static_cast<int>(tabsAhead.size()));
        tab.Refresh(claimed, shown);
        tabsAhead.emplace_back(tab);
        return true;
    }
    if (claimed >= std::ssize(rows))
        return false;
    const auto& row = rows.at(static_cast<std::size_t>(shown));
    if (std::ssize(tilesAhead) >= RewardsIn(row))
        return false;
    SpecialOfferItemView& tile = rewardPrefab.Instantiate(*rewardParent);
    tile.SetActive(false);
    // Given the reward that the panel's first refresh will give it, so that its amount is typeset with the page's other
    // texts; that refresh gives it again what holds then. A spell not picked yet is left to be picked then.
    const int picked = PlayerSettings::GetShopAdRewardSpell(shown);
    int index = 0;
    EachReward(
        row, [picked] { return picked >= 0 ? std::optional(picked) : std::nullopt; },
        [&](const Reward& reward) {
            if (index++ == std::ssize(tilesAhead))
                tile.SetReward(&reward);
        });
    tilesAhead.emplace_back(tile);
    return true;
}

int AdRewardPanel::RowToShow(int claimed, int rows) const {
    const int row = std::max(claimed, selectedAd);
    return row < rows ? row : 0;
}

void AdRewardPanel::RebuildTabs(int count) {
    for (const auto& tab : std::exchange(tabs, {}))
        tab->GetNode().Destroy();
    auto ahead = std::exchange(tabsAhead, {});
    for (int index = 0; index < count; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        // One made ahead wakes where a new one would be made, so that the components start in the same order.
        AdRewardTab* tab = slot < ahead.size() ? ahead[slot].Get() : nullptr;
        if (tab)
            tab->SetActive(true);
        else
            tab = &tabPrefab.Instantiate(*tabParent);
        tabs.emplace_back(*tab)->Init(*this, index);
    }
    for (std::size_t slot = static_cast<std::size_t>(count); slot < ahead.size(); ++slot) {
        if (ahead[slot])
            ahead[slot]->GetNode().Destroy();
    }
}

void AdRewardPanel::ShowSelectedRow(Tiles& ahead) const {
    EachReward(
        RemoteConfig::AdRewards().at(static_cast<std::size_t>(selectedAd)),
        [this] { return std::optional(ShopManager::Instance()->GetAdRewardSpellId(selectedAd)); },
        [&](const Reward& reward) { AddTile(reward, ahead); });
}

void AdRewardPanel::AddTile(const Reward& reward, Tiles& ahead) const {
    Ref<SpecialOfferItemView> tile;
    while (!tile && !ahead.empty()) {
        tile = ahead.back();
        ahead.pop_back();
    }
    SpecialOfferItemView& shown = tile ? *tile : rewardPrefab.Instantiate(*rewardParent);
    shown.SetActive(shown.SetReward(&reward));
}

} // namespace Kestrun::UI::MainMenu::AdRewards
