#include "screens/chests/opening/ChestOpenWindow.h"

#include "content/assets/AssetsShop.h"
#include "content/remote/RemoteConfig.h"
#include "core/audio/AudioManager.h"
#include "data/rewards/ChestReward.h"
#include "data/rewards/Rewards.h"
#include "engine/render/SpriteCache.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/ChestLights.h"
#include "screens/chests/opening/ChestOpenLayout.h"
#include "screens/chests/opening/ChestRewardItem.h"
#include "screens/chests/opening/ChestView.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ads/AdManager.h"
#include "shop/ads/ProjectAds.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/RewardArt.h"
#include "ui/rewards/ShopClick.h"
#include "ui/windows/LaidOutAhead.h"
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
    StartRoutine(FillAheadRoutine());
}

Routine ChestOpenWindow::ShakeRoutine() {
    co_await WaitForSeconds(FirstShakeDelay);
    while (true) {
        Tween::Shake(chestObject, ShakeStrength, ShakeSeconds, ShakeJoltsPerSecond);
        co_await WaitForSeconds(Random::Range(MinShakeInterval, MaxShakeInterval));
    }
}

// A chest is tapped open a few frames after it shows at the soonest, and none of those frames is quiet, as a touch is
// held or letters arrive; so what it holds is filled in out of sight meanwhile, an item a frame, from the frame after.
Routine ChestOpenWindow::FillAheadRoutine() {
    do
        co_await NextFrame();
    while (FillRewardItemAhead());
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
std::vector<ChestOpenWindow::Fill> ChestOpenWindow::RewardFills() const {
    std::vector<Fill> fills;
    const auto show = [&fills](std::shared_ptr<const Reward> reward) {
        fills.emplace_back([reward = std::move(reward)](ChestRewardItem& item) { item.SetReward(reward); });
    };
    const ChestReward& reward = *chestReward;
    if (reward.SoftReward() > 0)
        show(std::make_shared<CurrencyReward>(CurrencyType::Soft, reward.SoftReward(), source));
    if (reward.HardReward() > 0)
        show(std::make_shared<CurrencyReward>(CurrencyType::Hard, reward.HardReward(), source));
    if (reward.DieAmount() > 0) {
        fills.emplace_back([die = reward.DieReward(), next = reward.MaxShardsBefore(),
                            current = reward.MaxShardsBeforeBefore(), amount = reward.DieAmount()](
                               ChestRewardItem& item) { item.SetDieShardsReward(die, next, current, amount); });
    }
    for (const auto& [heroID, duplicateTier, amount] : reward.HeroReward())
        show(std::make_shared<HeroReward>(static_cast<HeroID>(heroID), duplicateTier, amount));
    return fills;
}

void ChestOpenWindow::SpawnRewardItems() {
    for (const auto& item : std::exchange(rewardItems, {}))
        item->Destroy();
    for (const Fill& fill : RewardFills())
        fill(AddRewardItem());
    filledAhead = 0;
    Layout::RebuildNow(*rewardsHolder);
}

// Whichever chest is bought, what opening it shows is read by then, as what the window always shows is. Its closed
// picture was, as the chest was on show to be bought.
void ChestOpenWindow::ExpectPictures() {
    SpriteCache& pictures = SpriteCache::Shared();
    for (const std::vector<Sprite>& sprites : {ChestOpenPictures(), BurstPictures()}) {
        for (const Sprite& sprite : sprites)
            pictures.Expect(sprite);
    }
    for (const ContentShop::ParsedChest& chest : ContentShop::Instance().chests)
        pictures.Expect(AssetsShop::Instance().GetChestOpenedSprite(chest.chestSpriteID));
}

// A stage with nothing left to do goes on to the next, so that a call does nothing only once the window is ready.
bool ChestOpenWindow::ReadyAhead() {
    switch (readying) {
    case Readying::Items:
        if (rewardItemsAhead.size() < MostRewardItems()) {
            rewardItemsAhead.emplace_back(chestRewardItemPrefab.Instantiate(*itemsAhead));
            return true;
        }
        laidOutAhead.emplace(GetNode());
        readying = Readying::LayingOut;
        return ReadyAhead();
    case Readying::LayingOut:
        if (laidOutAhead->Step())
            return true;
        readying = Readying::Done;
        break;
    case Readying::Done: break;
    }
    return false;
}

bool ChestOpenWindow::FillRewardItemAhead() {
    if (chestOpened)
        return false;
    const std::vector<Fill> fills = RewardFills();
    if (filledAhead >= std::min(fills.size(), rewardItemsAhead.size()))
        return false;
    ChestRewardItem* item = rewardItemsAhead[filledAhead].Get();
    if (!item)
        return false;
    fills[filledAhead++](*item);
    LaidOutAhead(item->GetNode()).StepAll();
    return true;
}

// An item made ahead wakes as it joins the others, as a new one would.
ChestRewardItem& ChestOpenWindow::AddRewardItem() {
    ChestRewardItem* made = nullptr;
    while (!made && !rewardItemsAhead.empty()) {
        made = rewardItemsAhead.front().Get();
        rewardItemsAhead.erase(rewardItemsAhead.begin());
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
