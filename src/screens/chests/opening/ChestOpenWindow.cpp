#include "screens/chests/opening/ChestOpenWindow.h"

#include "content/assets/AssetsShop.h"
#include "content/remote/RemoteConfig.h"
#include "core/audio/AudioManager.h"
#include "data/rewards/ChestReward.h"
#include "data/rewards/Rewards.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/opening/ChestRewardItem.h"
#include "screens/chests/opening/ChestView.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ads/AdManager.h"
#include "shop/ads/ProjectAds.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/RewardArt.h"
#include "ui/rewards/ShopClick.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <utility>

namespace Kestrun {

namespace {

constexpr float FirstShakeDelay = 0.7f;
constexpr float ShakeSeconds = 0.7f;
constexpr float ShakeStrength = 8.f;
constexpr float ShakeJoltsPerSecond = 10.f;
constexpr float MinShakeInterval = 1.f;
constexpr float MaxShakeInterval = 1.6f;

constexpr float ItemFlightSeconds = 0.3f;
constexpr float ItemInterval = 0.2f;
constexpr float PauseAfterItems = 0.3f;

bool IsDieChest(ChestType type) {
    return type != ChestType::HeroCards && type != ChestType::Promo && type != ChestType::Tutorial;
}

/// What the richest chest of the shop deals out: an item for each currency, one for shards and one for hero cards.
std::size_t MostRewardItems() {
    std::size_t most = 0;
    for (const ContentShop::ParsedChest& chest : ContentShop::Instance().chests) {
        const auto items = static_cast<std::size_t>(chest.HasSoftReward()) + chest.HasHardReward() +
                           chest.HasDieShardReward() + chest.HasHeroReward();
        most = std::max(most, items);
    }
    return most;
}

/// A tutorial chest that was restored from the save has nothing that could be doubled.
bool IsEmpty(const ChestReward& reward) {
    return reward.SoftReward() <= 0 && reward.HardReward() <= 0 && reward.DieAmount() <= 0 &&
           reward.HeroReward().empty();
}

} // namespace

void WindowController::Show_ChestOpenWindow(const ContentShop::ParsedChest& chest, CurrencySource source,
                                            std::shared_ptr<ChestReward> reward) {
    Make(chestOpenWindow, chestOpenWindowAhead).Init(chest, source, std::move(reward));
}

void ChestOpenWindow::Init(ContentShop::ParsedChest chest, CurrencySource currencySource,
                           std::shared_ptr<ChestReward> reward) {
    chestContent = std::move(chest);
    source = currencySource;
    chestReward = std::move(reward);
    title->SetText(TranslateOr(chestContent.nameTranslationID, {}));
    backBttn->SetActive(false);
    doubleRewardsLabel->SetActive(false);
    TryToOpenWindow();
}

void ChestOpenWindow::OnOpened() {
    AnalyticsManager::SendEvent(fmt::format("lootbox_{}_open", chestContent.chestID));

    currentChestView = IsDieChest(chestContent.chestType) ? dieChestView : regularChestView;
    for (const auto& view : {dieChestView, regularChestView})
        view->SetActive(view == currentChestView);
    const auto& art = AssetsShop::Instance();
    currentChestView->SetSprites(art.GetChestClosedSprite(chestContent.chestSpriteID),
                                 art.GetChestOpenedSprite(chestContent.chestSpriteID));
    shaking = StartRoutine(ShakeRoutine());
}

Routine ChestOpenWindow::ShakeRoutine() {
    co_await WaitForSeconds(FirstShakeDelay);
    while (true) {
        Tween::Shake(chestObject, ShakeStrength, ShakeSeconds, ShakeJoltsPerSecond);
        co_await WaitForSeconds(Random::Range(MinShakeInterval, MaxShakeInterval));
    }
}

void ChestOpenWindow::BttnOpenChest() {
    if (std::exchange(chestOpened, true))
        return;
    currentChestView->Open();
    shaking.Stop();
    AudioManager::PlaySound(&GameSoundsSO::menuReward);
    SpawnRewardItems();
    StartRoutine(RevealRoutine());
    OnOpenChest.Raise();
}

// The rewards made here only describe the contents, and must never be claimed.
void ChestOpenWindow::SpawnRewardItems() {
    for (const auto& item : std::exchange(rewardItems, {}))
        item->Destroy();

    const ChestReward& reward = *chestReward;
    if (reward.SoftReward() > 0)
        AddRewardItem().SetReward(std::make_shared<CurrencyReward>(CurrencyType::Soft, reward.SoftReward(), source));
    if (reward.HardReward() > 0)
        AddRewardItem().SetReward(std::make_shared<CurrencyReward>(CurrencyType::Hard, reward.HardReward(), source));
    if (reward.DieAmount() > 0) {
        AddRewardItem().SetDieShardsReward(reward.DieReward(), reward.MaxShardsBefore(), reward.MaxShardsBeforeBefore(),
                                           reward.DieAmount());
    }
    for (const auto& [heroID, duplicateTier, amount] : reward.HeroReward())
        AddRewardItem().SetReward(std::make_shared<HeroReward>(static_cast<HeroID>(heroID), duplicateTier, amount));
    Layout::RebuildNow(*rewardsHolder);
}

bool ChestOpenWindow::MakeRewardItemAhead() {
    const std::size_t wanted = MostRewardItems();
    if (rewardItemsAhead.size() < wanted)
        rewardItemsAhead.emplace_back(chestRewardItemPrefab.Instantiate(*itemsAhead));
    return rewardItemsAhead.size() < wanted;
}

// An item made ahead wakes as it joins the others, as a new one would.
ChestRewardItem& ChestOpenWindow::AddRewardItem() {
    ChestRewardItem* made = nullptr;
    while (!made && !rewardItemsAhead.empty()) {
        made = rewardItemsAhead.back().Get();
        rewardItemsAhead.pop_back();
    }
    if (made)
        made->GetNode().SetParent(*rewardsHolder);
    ChestRewardItem& item = made ? *made : chestRewardItemPrefab.Instantiate(*rewardsHolder);
    rewardItems.emplace_back(item.GetNode());
    return item;
}

Routine ChestOpenWindow::RevealRoutine() {
    const auto items = rewardItems;
    for (const auto& item : items)
        item->SetScale(0.f);
    for (const auto& item : items) {
        const Vec2 place = item->Position();
        item->SetPosition(itemSpawnPos->Position());
        Tween::Move(item, place, ItemFlightSeconds).SetEase(Ease::OutCubic);
        Tween::Scale(item, 1.f, ItemFlightSeconds).SetEase(Ease::OutCubic);
        co_await WaitForSeconds(ItemInterval);
    }
    co_await WaitForSeconds(PauseAfterItems);

    canClosePopup = true;
    backBttn->SetActive(true);
    RefreshDoubling();
}

void ChestOpenWindow::RefreshDoubling() {
    const bool doubled = chestReward->IsDouble();
    doubleRewardsLabel->SetActive(doubled);
    doubleRewardsBttn->SetActive(!doubled && !IsEmpty(*chestReward) && RemoteConfig::AdsRewardedEnabled());
}

void ChestOpenWindow::BttnDoubleRewards() {
    // An ad that was watched pays even if the window has gone meanwhile.
    AdManager::Instance()->TryShowRewarded(ProjectAds::DoubleChest(), [window = Ref(*this), reward = chestReward] {
        if (!reward->IsDouble())
            reward->Double();
        if (!window)
            return;
        window->SpawnRewardItems();
        window->RefreshDoubling();
    });
}

void ChestOpenWindow::BttnCloseClick() {
    if (canClosePopup)
        CloseWindow();
}

void ChestOpenWindow::OnClosed() {
    const auto& animation = ObjectReceiveAnimation::Instance();
    if (!animation)
        return;
    const Vec2 start = ShopClick::Position();
    if (chestReward->SoftReward() > 0)
        animation->PlayFromScreenCamera(start, AnimTarget::SOFT);
    if (chestReward->HardReward() > 0)
        animation->PlayFromScreenCamera(start, AnimTarget::HARD);
    if (chestReward->DieAmount() > 0)
        animation->PlayFromScreenCamera(start, AnimTarget::SHARDS);
    for (const auto& copies : chestReward->HeroReward())
        animation->PlayFromScreenCamera(start, AnimTarget::HERO, RewardArt::CopiesIcon(copies.duplicateTier));
}

} // namespace Kestrun
