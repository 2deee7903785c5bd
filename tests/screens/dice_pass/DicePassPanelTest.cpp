/*
 * Plays a short pass season in the running menu and checks claiming, the premium unlock and the
 * progress bar. OpenWith installs the season in the shared DicePassManager, adds experience and
 * only then opens a new panel, so that the panel finds both. Claims are verified through the soft
 * balance.
 */
#include "data/dice_pass/DicePassManager.h"
#include "data/rewards/Rewards.h"
#include "screens/dice_pass/DicePassLayout.h"
#include "shop/ShopManager.h"
#include "support/game/InMenuTest.h"

namespace Kestrun {
namespace {

class DicePassPanelTest : public InMenuTest {
protected:
    static DicePassManager& Pass() { return *DicePassManager::Instance(); }
    static int Soft() { return ShopManager::Instance()->GetBalance(CurrencyType::Soft); }
    static DicePassPanel& MakePanel() { return Instantiate(BuildDicePassPanel, MenuController::Instance()->GetNode()); }

    /// Three tiers, 100 points apart. The last has no free reward.
    DicePassPanel& OpenWith(int addedExp) const {
        const auto soft = [](int amount) {
            return std::make_shared<CurrencyReward>(CurrencyType::Soft, amount, CurrencySource::Generated);
        };
        DicePass season;
        // No two sets of these amounts have the same sum, so a rise in the balance tells which
        // rewards were paid: 1 is the free reward of tier 1, 10 its premium one.
        season.tiers = {{1, 100, soft(1), soft(10)}, {2, 200, soft(100), soft(1000)}, {3, 300, nullptr, soft(5000)}};
        Pass().Init(std::move(season));
        Pass().AddExp(addedExp);
        DicePassPanel& panel = MakePanel();
        panel.Open();
        game.Wait(0.1);
        return panel;
    }
};

TEST_F(DicePassPanelTest, StaysClosedWithoutACurrentPass) {
    MakePanel().Open();
    EXPECT_FALSE(game.Sees("DicePassPanel"));
}

TEST_F(DicePassPanelTest, AReachedRewardIsClaimedOnceEvenAcrossARestart) {
    const int before = Soft();
    OpenWith(150);
    EXPECT_EQ(game.TextOf("DicePassPanel/Title"), "No title");
    EXPECT_FALSE(game.Sees("PassTier3/Free"));
    // 150 points reach tier 1 at 100 but not tier 2 at 200. The premium reward is still locked and
    // the last tap is a repeat, so four taps pay 1.
    for (const char* reward : {"PassTier2/Free", "PassTier1/Premium", "PassTier1/Free", "PassTier1/Free"})
        game.Tap(reward);
    EXPECT_EQ(Soft(), before + 1);

    game.Restart();
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    // The same season is installed again with no points added, so the claimed mark has to come
    // from saved progress.
    OpenWith(0);
    EXPECT_TRUE(game.Sees("PassTier1/Free/Claimed"));
    game.Tap("PassTier1/Free");
    EXPECT_EQ(Soft(), before + 1);
}

TEST_F(DicePassPanelTest, PremiumRewardsOfReachedTiersCanBeClaimedFromTheNextOpening) {
    const int before = Soft();
    DicePassPanel& panel = OpenWith(150);
    game.Tap("UnlockPremium");
    EXPECT_FALSE(game.Sees("UnlockPremium"));
    EXPECT_FALSE(game.Sees("PassTier2/Premium/Lock"));
    // Unlocking takes the locks away at once, but a premium reward pays nothing until the panel
    // has been opened again.
    game.Tap("PassTier1/Premium");
    EXPECT_EQ(Soft(), before);

    game.Tap("DicePassPanel/Close");
    panel.Open();
    game.Wait(0.1);
    EXPECT_TRUE(game.Sees("PassTier2/Premium/Lock"));
    game.Tap("PassTier1/Premium");
    game.Tap("PassTier2/Premium");
    EXPECT_EQ(Soft(), before + 10);
}

TEST_F(DicePassPanelTest, TheBarClimbsBetweenTheRowsAndEndsAtTheLast) {
    DicePassPanel& panel = OpenWith(50);
    const auto rowHeight = [this](const char* row) { return game.Get(row).Position().y; };
    const auto bar = [&panel] { return panel.expBarFill->WorldRect(); };
    const auto reopenAfter = [&](int exp) {
        Pass().AddExp(exp);
        panel.Open();
        game.Wait(0.1);
    };
    // 50 of the first 100 points put the top of the bar halfway from its foot to row 1. With 100
    // more, 150 lies halfway between rows 1 and 2. Another 10,000 go far past 300, and the bar
    // stops at row 3.
    EXPECT_NEAR(bar().max.y, (bar().min.y + rowHeight("PassTier1")) / 2, 1.f);
    reopenAfter(100);
    EXPECT_NEAR(bar().max.y, (rowHeight("PassTier1") + rowHeight("PassTier2")) / 2, 1.f);
    reopenAfter(10'000);
    EXPECT_NEAR(bar().max.y, rowHeight("PassTier3"), 1.f);
}

} // namespace
} // namespace Kestrun
