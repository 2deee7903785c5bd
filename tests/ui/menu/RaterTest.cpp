#include "MenuFixture.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"

namespace Kestrun {
namespace {

constexpr const char* StorePage = "https://store.example/kestrun";

class RaterTest : public MenuFixture {
protected:
    /// The first level is the one that prompts.
    void Start(std::string_view address) {
        SetRemoteValues(fmt::format(R"({{"rater_config": {{"rater_url": "{}", "rater_stage_trigger": {},
            "rater_rewards": "soft;key;soft;hard", "rater_rewards_amount": "50;2;9"}}}})",
                                    address, FirstLevelID));
        game.ReachMenu();
        SetBalance(CurrencyType::Soft, 0);
        SetBalance(CurrencyType::Key, 0);
    }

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
    EXPECT_TRUE(game.Sees("RewardBox#2"));
    EXPECT_FALSE(game.Sees("RewardBox#3"));
    TapAll({"RaterWindow/Close"});
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);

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

} // namespace
} // namespace Kestrun
