/*
 * Checks how offer layouts place rewards and label them, by building a layout under the in-menu
 * fixture, feeding it rewards and reading back which views are active and what they show. The tile
 * tests call the same layout repeatedly, so a later call must also clear what an earlier one left
 * visible. The label test compares the shown text with the hero and die data.
 */
#include "content/ContentWorld.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/rewards/Rewards.h"
#include "shop/view/offer_items/BigOfferItemsLayout.h"
#include "shop/view/offer_items/OfferItemLayouts.h"
#include "shop/view/offer_items/OfferRewardLabels.h"
#include "shop/view/offer_items/SpecialOfferItemsLayout.h"
#include "support/game/InMenuTest.h"
#include "ui/rewards/RewardView.h"

namespace Kestrun {
namespace {

class OfferItemsTest : public InMenuTest {
protected:
    static std::shared_ptr<Reward> Gold() {
        return std::make_shared<CurrencyReward>(CurrencyType::Soft, 1, CurrencySource::Bought);
    }
};

TEST_F(OfferItemsTest, BigTilesCoverSmallOnesWhileThereIsRoom) {
    auto& layout = Show(BuildBigOfferItems, "Items");

    struct Case {
        std::size_t rewards;
        std::string_view small;
        std::size_t big;
    };
    // Big and small tiles together show one reward apiece: 5 rewards give 2 big and 3 small, 8
    // give 1 big and 7 small, and 10 give small ones only. The small tiles number 12, so of 13
    // rewards one has no tile.
    for (const Case& each : {Case{1, "------------", 1},
                             {5, "--------xxx-", 2},
                             {8, "--xx--xxxxx-", 1},
                             {10, "xxxxxxxxxx--", 0},
                             {13, "xxxxxxxxxxxx", 0}}) {
        layout.ShowRewards(RewardList(each.rewards, Gold()));
        std::string small;
        for (const auto& view : layout.smallViews)
            small += BigOfferItemsLayout::IsViewVisible(*view) ? 'x' : '-';
        EXPECT_EQ(small, each.small);
        EXPECT_EQ(layout.ActiveViews().size(), each.big + static_cast<std::size_t>(std::ranges::count(small, 'x')));
    }
}

TEST_F(OfferItemsTest, HeroCardsComeBeforeShardsAndShardsBeforeCurrency) {
    auto& layout = Show(BuildSpecialOfferItems, "Items");
    // The currency is put first on purpose, so that keeping the given order would fail.
    const RewardList rewards{Gold(), std::make_shared<HeroReward>(HeroID::sir_ralf, 1, 1),
                             std::make_shared<DieShardsReward>(1, 5, 0)};

    layout.ShowItems(rewards);
    EXPECT_EQ(layout.bigViews[0]->Reward(), rewards[1]);
    EXPECT_EQ(layout.smallViews[0]->Reward(), rewards[2]);
    EXPECT_EQ(layout.smallViews[1]->Reward(), rewards[0]);
    EXPECT_FALSE(layout.bigViews[1]->GetNode().IsActiveSelf() || layout.smallViews[2]->GetNode().IsActiveSelf());

    // With currency alone the row of small views is hidden as a whole, though the call before had
    // filled it.
    layout.ShowItems({Gold(), Gold()});
    EXPECT_FALSE(layout.smallViewsParent->IsActiveSelf());
}

TEST_F(OfferItemsTest, TheLabelsNameTheMainRewardAndCountASmallOne) {
    const auto& main = Show(BuildOfferMainReward, "MainReward");
    const auto shownName = [&main] { return Playtest::Sight().TextOf(main.GetNode()); };
    main.SetHero(HeroManager::Instance()->GetHero(HeroID::sir_ralf)->HeroContent());
    EXPECT_EQ(shownName(), ContentWorld::Instance().GetCharacter("sir_ralf")->nameTranslationID);

    const Die& die = *DieManager::Instance()->DieList().front();
    main.SetDie(die);
    EXPECT_EQ(shownName(), die.Name());

    Show(BuildOfferSmallReward, "SmallReward").SetItem(12);
    EXPECT_EQ(game.TextOf("SmallReward"), "x 12");
}

} // namespace

} // namespace Kestrun
