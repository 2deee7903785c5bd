/*
 * Feeds the menu remote settings and a stored battle result, then checks when RaterWindow appears,
 * what it pays and which address it opens. Each test calls Start first, because later expectations
 * count from the balances it zeroes. Most then use PromptsAfterWinning to store a result and
 * reload the menu, while the last test does those steps by hand to watch the prompt wait for an
 * animation.
 */
#include "MenuFixture.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/records/LevelData.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/rewards/ObjectReceiveAnimation.h"

namespace Kestrun {
namespace {

constexpr const char* StorePage = "https://store.example/kestrun";

class RaterTest : public MenuFixture {
protected:
    /// The first level is the one that prompts.
    void Start(std::string_view address) {
        // Doubled braces are fmt escapes for literal JSON braces, so just the two single pairs are
        // filled, with the address and the level number.
        SetRemoteValues(fmt::format(R"({{"rater_config": {{"rater_url": "{}", "rater_stage_trigger": {},
            "rater_rewards": "soft;key;soft;hard", "rater_rewards_amount": "50;2;9"}}}})",
                                    address, FirstLevelID));
        game.ReachMenu();
        SetBalance(CurrencyType::Soft, 0);
        SetBalance(CurrencyType::Key, 0);
    }

    // A false result means the window was not visible half a second after the menu load was
    // requested. The level must exist, since its data is dereferenced.
    bool PromptsAfterWinning(int level, bool firstWin) const {
        BattleManager& battles = *BattleManager::Instance();
        battles.SetLastGameResultData({GameResult::Win, *battles.GetLevelData(0, level), {}, {}, 0, firstWin});
        SceneManagerHelper::LoadMenu();
        game.Wait(0.5);
        return game.Sees("RaterWindow");
    }

    static constexpr int FirstLevelID = 1;
};

TEST_F(RaterTest, OnlyTheFirstWinOfItsLevelPromptsAndOnlyRatingPays) {
    Start(StorePage);
    EXPECT_FALSE(PromptsAfterWinning(1, false));
    EXPECT_FALSE(PromptsAfterWinning(2, true));

    ASSERT_TRUE(PromptsAfterWinning(1, true));
    const auto amount = [this](std::string_view box) { return game.Get(box).Find("Label")->Get<Text>()->GetText(); };
    EXPECT_EQ(amount("RewardBox"), "<sprite name=soft>50");
    EXPECT_EQ(amount("RewardBox#2"), "<sprite name=chest_key_icon_1>2");
    // The settings name four rewards but give three amounts, and the third repeats soft. Two boxes
    // show, and the 9 is not added to the first box's 50.
    EXPECT_FALSE(game.Sees("RewardBox#3"));
    TapAll({"RaterWindow/Close"});
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);

    // Closing without rating does not use up the prompt, so the same result brings it back.
    ASSERT_TRUE(PromptsAfterWinning(1, true));
    TapAll({"Rate", "RaterWindow/Close"});
    EXPECT_THAT(game.OpenedAddresses(), testing::ElementsAre(StorePage));
    EXPECT_EQ(Balance(CurrencyType::Soft), 50);
    EXPECT_EQ(Balance(CurrencyType::Key), 2);
}

TEST_F(RaterTest, WithoutAStorePageItOpensNothingAndStillPays) {
    Start("");
    ASSERT_TRUE(PromptsAfterWinning(1, true));
    TapAll({"Rate", "Claim"});
    EXPECT_THAT(game.OpenedAddresses(), testing::IsEmpty());
    EXPECT_EQ(Balance(CurrencyType::Soft), 50);
}

TEST_F(RaterTest, OnlyAWebAddressIsOpened) {
    Start("file:///etc/passwd");
    ASSERT_TRUE(PromptsAfterWinning(1, true));
    TapAll({"Rate"});
    EXPECT_THAT(game.OpenedAddresses(), testing::IsEmpty());
}

TEST_F(RaterTest, WaitsUntilTheBattlesRewardsHaveFlownToTheirCounters) {
    Start(StorePage);
    DieManager::Instance()->UnlockDie(103);
    Hero& hero = *HeroManager::Instance()->GetHero(HeroID::sir_ralf);
    hero.SelectDice({1, 103});
    BattleManager& battles = *BattleManager::Instance();
    battles.SelectHero(hero);
    battles.SelectLevel(1);
    battles.SetLastGameResultData({GameResult::Win, *battles.GetLevelData(0, 1), {}, {}, 0, true});
    battles.SetShowSummary(true);
    SceneManagerHelper::LoadMenu();

    const auto flying = [] {
        // The instance can be empty, so it is tested before IsPlaying is called.
        const auto& flyIn = ObjectReceiveAnimation::Instance();
        return flyIn && flyIn->IsPlaying();
    };
    // Seeing the flight start first gives the next check meaning: the window is absent while the
    // reward is in the air, not merely before the menu has loaded.
    game.Until("the first win's reward to fly", flying);
    EXPECT_FALSE(game.Sees("RaterWindow"));
    game.Until("RaterWindow");
    EXPECT_FALSE(flying());
}

} // namespace
} // namespace Kestrun
