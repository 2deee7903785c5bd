#pragma once

#include "content/ContentShop.h"
#include "data/CurrencySource.h"
#include "ui/windows/LaidOutAhead.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>
#include <optional>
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

    /// The pictures of the window and those that opening any chest shows (its opened picture, the burst), for the
    /// pictures read ahead. Making the window reads its own, unless they have been read by then.
    static void ExpectPictures();
    /// Readies the window out of sight, a step at a time, while it waits to be shown: makes its reward items, as many
    /// as the richest chest of the shop deals out, typesets the texts that show with the window, lays it out and sets
    /// them in their boxes, so that buying a chest has little more to do than show it. Returns whether it did a step,
    /// which it does until the window is ready.
    bool ReadyAhead();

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
    Routine FillAheadRoutine();
    /// While the chest shows closed, fills the next of its rewards out of sight, in the item that will deal it out,
    /// and sets it ready to draw. Tapping the chest fills every item again, which finds the work done unless what
    /// the chest gave has changed meanwhile. Returns whether it filled one.
    bool FillRewardItemAhead();
    Routine RevealRoutine();
    using Fill = std::function<void(ChestRewardItem&)>;
    /// What each item shows, in the order in which they are dealt out.
    std::vector<Fill> RewardFills() const;
    void SpawnRewardItems();
    ChestRewardItem& AddRewardItem();
    void RefreshDoubling();

    ContentShop::ParsedChest chestContent;
    std::shared_ptr<ChestReward> chestReward;
    CurrencySource source{};
    Ref<ChestView> currentChestView;
    std::vector<Ref<Node>> rewardItems;
    /// Dealt out from the front.
    std::vector<Ref<ChestRewardItem>> rewardItemsAhead;
    /// How many of those, from the front, show the chest's rewards already.
    std::size_t filledAhead = 0;
    /// How far readying the window ahead has come.
    enum class Readying { Items, LayingOut, Done };
    Readying readying = Readying::Items;
    /// Its texts are those that show with the window once its items are made.
    std::optional<LaidOutAhead> laidOutAhead;
    RoutineHandle shaking;
    bool chestOpened = false;
    bool canClosePopup = false;
};

} // namespace Kestrun
