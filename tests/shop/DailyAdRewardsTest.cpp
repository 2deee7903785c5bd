/*
 * Claims the shop rewards that are paid for with ads, finishing or abandoning those ads on the
 * test network, and moves the clock to see the rewards renewed. The fixture sets the ladder and
 * the rewarded-only ad mode before Start, then settles so that an ad can be ready.
 */
#include "data/energy/EnergyManager.h"
#include "data/save/PlayerSettings.h"
#include "support/rules/ShopTest.h"

using namespace Kestrun;

namespace {

class DailyAdRewardsTest : public ShopTest {
protected:
    DailyAdRewardsTest() {
        // Row 0 pays 30 soft currency; row 1 pays 4 hard currency and 2 charges of one of the four
        // spells.
        content.shop.adRewards = {{.softAmount = 30}, {.hardAmount = 4, .spellIDs = {1, 2, 3, 4}, .spellAmount = 2}};
        SetRemote(RemoteConfig::AdsKey, "2");
        Start();
        Settle();
    }

    void ClaimRow() {
        Shop().TryClaimAdReward();
        WatchAd();
    }

    static int Charges(int spellID) { return Spells().GetSpell(static_cast<SpellID>(spellID))->Charges(); }
};

TEST_F(DailyAdRewardsTest, TheLadderPaysOneRowAnAdAndTheSpellThatWasShown) {
    const int shownSpell = Shop().GetAdRewardSpellId(1);
    const int charges = Charges(shownSpell);

    // Two claims before the ad ends still pay one row: 100 + 30 soft, with hard currency left at
    // 10.
    Shop().TryClaimAdReward();
    ClaimRow();
    EXPECT_EQ(Soft(), 130);
    EXPECT_EQ(Hard(), 10);

    Restart();
    for (int look = 0; look < 5; ++look)
        EXPECT_EQ(Shop().GetAdRewardSpellId(1), shownSpell);
    ClaimRow();
    EXPECT_EQ(Hard(), 14);
    EXPECT_EQ(Charges(shownSpell), charges + 2);

    // Both rows are used up by now, so no ad may open.
    Shop().TryClaimAdReward();
    Settle();
    EXPECT_FALSE(Network().Showing());
}

TEST_F(DailyAdRewardsTest, TheSpellRewardsAreGivenOnceADay) {
    int refills = 0;
    // The second round must change nothing, which leaves one refill and two ads, one for each kind
    // of reward.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Shop().TryClaimAdSpell();
        WatchAd();
        Shop().TryClaimAdCommonSpells([&] { ++refills; });
        WatchAd();
    }
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(PlayerSettings::StatisticsAdCount(), 2);
    EXPECT_GE(Charges(PlayerSettings::ShopAdSpellId()), 1);

    clock->Advance(13 * 3600);
    Restart();
    Settle();
    EXPECT_FALSE(PlayerSettings::ShopAdSpellAwarded());
    EXPECT_FALSE(PlayerSettings::ShopCommonSpellsAwarded());
    EXPECT_EQ(PlayerSettings::ShopAdSpellId(), PlayerSettings::NoSpell);
}

TEST_F(DailyAdRewardsTest, MidnightRenewsTheLadderWhileTheGameRunsAndWhenItComesBack) {
    ClaimRow();
    // Looking at the row stores a spell for it, so the renewal has a pick to clear.
    Shop().GetAdRewardSpellId(1);
    clock->SetUtcNow({2027, 3, 10, 23, 59, 57});
    Restart();
    // This run ends at 23:59:59 and the next one passes midnight, which moves the reset time on to
    // 12 March.
    App().RunFor(2);
    EXPECT_EQ(PlayerSettings::ShopAdRewardCount(), 1);

    App().RunFor(2);
    EXPECT_EQ(PlayerSettings::ShopAdRewardCount(), 0);
    EXPECT_EQ(PlayerSettings::GetShopAdRewardSpell(1), PlayerSettings::NoSpell);
    EXPECT_EQ(PlayerSettings::ShopAdResetTime(), DateTime(2027, 3, 12));

    ClaimRow();
    ASSERT_EQ(PlayerSettings::ShopAdRewardCount(), 1);
    App().OnPause.Raise(true);
    // No frame runs during these 25 hours, so the renewal has to come from the return of the game.
    clock->Advance(25 * 3600);
    App().OnPause.Raise(false);
    EXPECT_EQ(PlayerSettings::ShopAdRewardCount(), 0);
}

TEST_F(DailyAdRewardsTest, EnergyIsRefilledOnlyByAnAdThatIsWatched) {
    const int before = EnergyManager::Energy();
    EnergyManager::BuyEnergyAd();
    Settle();
    Network().AbandonAd();
    Settle();
    EXPECT_EQ(EnergyManager::Energy(), before);

    EnergyManager::BuyEnergyAd();
    WatchAd();
    EXPECT_EQ(EnergyManager::Energy(), before + RemoteConfig::EnergyShopAd().amount);
}

} // namespace
