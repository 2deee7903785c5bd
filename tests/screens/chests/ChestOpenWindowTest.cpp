/*
 * Plays the opening of a chest as a player would: it is presented, tapped open, read item by item,
 * then collected or doubled by an ad. Present opens the reward before the window shows it, so
 * tests that watch the gold read the balance after Present. Reveal waits for the Collect button,
 * and the items are compared after that. Other tests look at the window prepared in the menu's
 * idle time and at the shard bar on its own.
 */
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/rewards/ChestReward.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/chests/opening/ChestOpenLayout.h"
#include "screens/chests/opening/ChestRewardItem.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "shop/ShopManager.h"
#include "support/game/InMenuTest.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/ShopClick.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ChestOpenWindowTest : public InMenuTest {
protected:
    /// 70 gold, 5 shards and 3 hero cards.
    static ContentShop::ParsedChest Chest() {
        // The two gold bounds are equal and each drawn reward has a single candidate, so chance
        // cannot change what comes out.
        return {.chestID = 7,
                .chestType = ChestType::HeroCards,
                .chestSpriteID = "wood",
                .soft_reward = {70, 70},
                .die_shards_reward = {405},
                .die_shards_reward_chance = {1},
                .die_shards_amount = 5,
                .hero_reward = {1},
                .hero_reward_chance = {1},
                .hero_tier_reward = {2},
                .hero_tier_reward_chance = {100},
                .hero_reward_amount = {3},
                .hero_reward_amount_chance = {1}};
    }

    // The default argument is evaluated anew at each call, so every Present without an argument
    // opens a fresh reward. A test may hand in its own instead.
    ChestOpenWindow& Present(std::shared_ptr<ChestReward> reward = ChestReward::Open(Chest(), CurrencySource::Bought)) {
        WindowController::Instance()->Show_ChestOpenWindow(Chest(), CurrencySource::Bought, std::move(reward));
        return *game.Until("ChestOpenWindow").Get<ChestOpenWindow>();
    }

    void Reveal() {
        game.TapWhenReady("OpenChest");
        game.Until("Collect");
    }

    // The texts of one item come joined by " | ", such as "Sir Ralf | 3" for a hero card.
    std::vector<std::string> Items() {
        std::vector<std::string> texts;
        for (const auto& item : game.Get("ChestOpenWindow/Rewards").Children())
            texts.push_back(Playtest::Sight().TextOf(*item));
        return texts;
    }

    static int Gold() { return ShopManager::Instance()->GetBalance(CurrencyType::Soft); }

    // Has to search inactive nodes too, since the prepared window sleeps. Null means none is
    // ready, which is also the answer while a window shows.
    static ChestOpenWindow* MadeAhead() {
        return WindowController::Instance()->GetNode().GetInChildren<ChestOpenWindow>(IncludeInactive::Yes);
    }

    void AwaitMadeAhead() {
        game.Until("a window and two items made ahead", [] {
            const ChestOpenWindow* window = MadeAhead();
            return window && window->itemsAhead->ChildCount() >= 2;
        });
    }
};

TEST_F(ChestOpenWindowTest, RevealsOnceGrantsNothingAndFliesTheRewardsFromTheShopsClick) {
    ChestOpenWindow& window = Present();
    const int gold = Gold();
    int openings = 0;
    window.OnOpenChest.AddListener([&openings] { ++openings; });

    // The back key, a second tap and the close click all come before the reveal has ended. None of
    // them may close the window or count as another opening.
    game.Back();
    game.Tap("OpenChest");
    game.Tap("OpenChest");
    window.BttnCloseClick();
    EXPECT_FALSE(game.Sees("Collect"));
    game.Until("Collect");
    EXPECT_EQ(openings, 1);
    EXPECT_THAT(Items(), ElementsAre("70", EndsWith("0 | +5"), "Sir Ralf | 3")) << "hero cards say whose they are";
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());

    ShopClick::SetPosition({200, 500});
    game.TapWhenReady("Collect");
    const auto icons = ObjectReceiveAnimation::Instance()->GetNode().GetAllInChildren<Image>();
    // An ASSERT, because front() below needs a list that is not empty.
    ASSERT_EQ(icons.size(), 10u + 5u + 1u);
    // Read straight after the tap on Collect, while the icons are still near the point they start
    // from.
    EXPECT_LT(glm::distance(icons.front()->GetNode().Position(), ShopClick::Position()), 200.f);
    EXPECT_FALSE(game.Sees("ChestOpenWindow"));
    EXPECT_EQ(Gold(), gold);
}

// In the menu's quiet frames the next window is made ahead with some of its items, asleep; it shows what holds when a
// chest is bought, and the chest after it gets another.
TEST_F(ChestOpenWindowTest, AWindowMadeAheadShowsTheChestBoughtAndTheNextChestGetsAnother) {
    AwaitMadeAhead();
    // A Ref and not a pointer, because the test later asks whether this window has gone.
    const Ref<ChestOpenWindow> first = *MadeAhead();
    // The same address proves that the prepared window was shown and no second one was built.
    EXPECT_EQ(&Present(), first.Get());
    Reveal();
    EXPECT_THAT(Items(), ElementsAre("70", EndsWith("0 | +5"), "Sir Ralf | 3"));
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    game.Wait(1);
    EXPECT_EQ(MadeAhead(), nullptr) << "nothing is made ahead while a window shows";

    game.TapWhenReady("Collect");
    // Waits for both, the old window's end and a new one, so that the old one cannot be taken for
    // its successor.
    game.Until("another window made ahead", [&] { return !first && MadeAhead(); });
    Present();
    Reveal();
    // The first chest left the die with 5 shards, so the second shows 5 before its own +5.
    EXPECT_THAT(Items(), ElementsAre("70", EndsWith("5 | +5"), "Sir Ralf | 3"));
}

// While the chest shows closed its items are filled out of sight; tapping it fills them again, so that they show what
// holds when it opens, here a die that got more shards meanwhile.
TEST_F(ChestOpenWindowTest, ItemsFilledWhileTheChestShowsClosedShowWhatHoldsWhenItOpens) {
    AwaitMadeAhead();
    ChestOpenWindow& window = Present();
    game.Wait(0.5);
    // Children 0 and 1 are read next, so the test must stop here if they are missing.
    ASSERT_GE(window.itemsAhead->ChildCount(), 2);
    const auto filled = [&window](int index) { return window.itemsAhead->Child(index).Get<ChestRewardItem>(); };
    EXPECT_EQ(filled(0)->amountText->GetText(), "70");
    EXPECT_EQ(filled(1)->bonusValText->GetText(), "+5");
    EXPECT_EQ(filled(1)->currentValText->GetText(), "0");

    // Comes after the items were filled with 0. Without a second filling the reveal would still
    // show 0 where 10 is due.
    DieManager::Instance()->AddDieShards(405, 10);
    Reveal();
    EXPECT_THAT(Items(), ElementsAre("70", EndsWith("10 | +5"), "Sir Ralf | 3"));
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
}

TEST_F(ChestOpenWindowTest, OnlyAFinishedAdDoublesTheChest) {
    Present();
    const int gold = Gold();
    Reveal();
    game.TapWhenReady("Double");
    game.TapWhenReady("Skip");
    game.Wait(1);
    // A skipped ad pays nothing and leaves the button in place for the second try below.
    EXPECT_EQ(Gold(), gold);

    game.TapWhenReady("Double");
    game.TapWhenReady("Finish");
    game.Until("Doubled");
    game.Wait(0.5);
    // The balance was read after Present, so the finished ad adds exactly the chest's 70 once
    // more.
    EXPECT_EQ(Gold(), gold + 70);
    // Amounts double to 140, +10 and 6. The shards held before the chest stay at 0, since the ad's
    // share counts as gain too.
    EXPECT_THAT(Items(), ElementsAre("140", EndsWith("0 | +10"), "Sir Ralf | 6"));
    EXPECT_FALSE(game.Sees("Double"));
}

TEST_F(ChestOpenWindowTest, AnAdPaysAlthoughTheWindowHasGone) {
    Present();
    const int gold = Gold();
    Reveal();
    game.TapWhenReady("Double");
    // Makes sure the ad is running before its window is closed under it.
    game.Until("Finish");
    WindowManager::Instance()->CloseAllWindows();
    game.TapWhenReady("Finish");
    game.Wait(1);
    EXPECT_EQ(Gold(), gold + 70);
}

TEST_F(ChestOpenWindowTest, DoublingIsNotOfferedForARestoredChestOrWithoutRewardedAds) {
    // This reward is made without opening a chest and takes the place of Present's default.
    Present(std::make_shared<ChestReward>());
    Reveal();
    EXPECT_FALSE(game.Sees("Double"));

    RestartWithRemote(R"({"ingame_ads": 1})");
    Present();
    Reveal();
    EXPECT_FALSE(game.Sees("Double"));
}

// The fill is the part of the way from one price to the next that the 15 shards held have covered:
// (15 - 10) / (20 - 10) = 0.5. Below the first price it stays at 0 and past the second at 1. Two
// unreachable prices leave no distance to divide by and count as full.
TEST_F(ChestOpenWindowTest, TheShardBarRunsBetweenThePricesOfTwoTiers) {
    struct Case {
        int present;
        int next;
        float fill;
    };
    DieManager::Instance()->AddDieShards(405, 15);
    auto& item = Instantiate(BuildChestRewardItem, MenuController::Instance()->GetNode());
    for (const auto [present, next, fill] : {Case{0, 20, 0.75f}, Case{10, 20, 0.5f}, Case{0, 10, 1.f},
                                             Case{20, 40, 0.f}, Case{Die::Unreachable, Die::Unreachable, 1.f}}) {
        // The next tier's price goes in before the present one, the reverse of their order in
        // Case.
        item.SetDieShardsReward(405, next, present, 5);
        EXPECT_EQ(item.dieViewSection->shardsBar->progressBarFill->FillAmount(), fill) << present << " to " << next;
    }
    // The item shows what was held before the reward: 15 less the 5 gained is 10.
    EXPECT_THAT(game.TextOf("RewardItem"), EndsWith("10 | +5"));
}

} // namespace
} // namespace Kestrun
