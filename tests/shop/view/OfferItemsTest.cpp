#include "data/rewards/Rewards.h"
#include "shop/view/offer_items/BigOfferItemsLayout.h"
#include "shop/view/offer_items/SpecialOfferItemsLayout.h"
#include "support/game/InMenuTest.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/rewards/RewardView.h"

namespace Kestrun {
namespace {

class OfferItemsTest : public InMenuTest {
protected:
    RewardView& Tile() { return Show(BuildRewardView, "Tile"); }
    static Node& Menu() { return MenuController::Instance()->GetNode(); }
    static std::shared_ptr<Reward> Gold() {
        return std::make_shared<CurrencyReward>(CurrencyType::Soft, 1, CurrencySource::Bought);
    }
};

TEST_F(OfferItemsTest, BigTilesCoverSmallOnesWhileThereIsRoom) {
    auto& layout = Menu().Add<BigOfferItemsLayout>();
    std::ranges::generate(layout.smallViews, [this] { return Ref<RewardView>(Tile()); });
    std::ranges::generate(layout.bigViews, [this] { return Ref<RewardView>(Tile()); });

    struct Case {
        std::size_t rewards;
        std::string_view small;
        std::size_t big;
    };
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
    auto& layout = Menu().Add<SpecialOfferItemsLayout>();
    layout.bigViews = {Tile(), Tile()};
    layout.smallViews = {Tile(), Tile(), Tile()};
    layout.smallViewsParent = Menu().AddChild("SmallViews");
    const RewardList rewards{Gold(), std::make_shared<HeroReward>(HeroID::sir_ralf, 1, 1),
                             std::make_shared<DieShardsReward>(1, 5, 0)};

    layout.ShowItems(rewards);
    EXPECT_EQ(layout.bigViews[0]->Reward(), rewards[1]);
    EXPECT_EQ(layout.smallViews[0]->Reward(), rewards[2]);
    EXPECT_EQ(layout.smallViews[1]->Reward(), rewards[0]);
    EXPECT_FALSE(layout.bigViews[1]->GetNode().IsActiveSelf() || layout.smallViews[2]->GetNode().IsActiveSelf());

    layout.ShowItems({Gold(), Gold()});
    EXPECT_FALSE(layout.smallViewsParent->IsActiveSelf());
}

} // namespace

} // namespace Kestrun
