#pragma once

#include "content/ContentShop.h"
#include "data/CurrencySource.h"
#include "ui/windows/Window.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

class ChestReward;
class ChestRewardItem;
class ChestView;

/// Presents a chest whose contents have been granted already. It shakes until it is tapped, deals out its rewards,
/// offers to double them for an ad, and flies them to the top bar when it closes.
class ChestOpenWindow final : public Window {
public:
    ChestOpenWindow() : Window(WindowPriority::ChestOpen) {}

    void Init(ContentShop::ParsedChest chest, CurrencySource currencySource, std::shared_ptr<ChestReward> reward);

    /// Only the first tap counts.
    void BttnOpenChest();
    /// Does nothing until all rewards are out.
    void BttnCloseClick();
    void BttnDoubleRewards();

    /// Makes one more reward item out of sight, while the window waits to be shown, so that opening the chest has
    /// only to fill the items. Returns whether the richest chest of the shop would want more.
    bool MakeRewardItemAhead();

    /// The player tapped the chest open, and the first reward is on its way.
    Event<> OnOpenChest;

    Ref<Text> title;
    Ref<Node> rewardsHolder;
    Template<ChestRewardItem> chestRewardItemPrefab;
    /// Where the items made ahead sleep until they are dealt out. Inactive.
    Ref<Node> itemsAhead;
    Ref<Node> itemSpawnPos;
    /// What shakes.
    Ref<Node> chestObject;
    Ref<ChestView> dieChestView;
    Ref<ChestView> regularChestView;
    Ref<Node> backBttn;
    Ref<Node> doubleRewardsLabel;
    Ref<Button> doubleRewardsBttn;

private:
    void OnOpened() override;
    void OnClosed() override;

    Routine ShakeRoutine();
    Routine RevealRoutine();
    void SpawnRewardItems();
    ChestRewardItem& AddRewardItem();
    void RefreshDoubling();

    ContentShop::ParsedChest chestContent;
    std::shared_ptr<ChestReward> chestReward;
    CurrencySource source{};
    Ref<ChestView> currentChestView;
    std::vector<Ref<Node>> rewardItems;
    std::vector<Ref<ChestRewardItem>> rewardItemsAhead;
    RoutineHandle shaking;
    bool chestOpened = false;
    bool canClosePopup = false;
};

} // namespace Kestrun
