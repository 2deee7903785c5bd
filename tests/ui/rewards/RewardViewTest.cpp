/*
 * Feeds rewards, dice and heroes to the reward and item tiles and checks which child nodes are
 * active, which sprites they show and which icons fly to the counters. RewardViewTest builds one
 * tile for each test, and FlyingIcons looks for the icons under the shared ObjectReceiveAnimation,
 * outside the tile. Because that animation is shared, a test that counts icons has to let earlier
 * ones land first.
 */
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsShop.h"
#include "data/dice/DieManager.h"
#include "data/rewards/Rewards.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/InMenuTest.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/RewardArt.h"
#include "ui/rewards/RewardLayouts.h"

namespace Kestrun {
namespace {

class RewardViewTest : public InMenuTest {
protected:
    static std::vector<Image*> FlyingIcons() {
        return ObjectReceiveAnimation::Instance()->GetNode().GetAllInChildren<Image>();
    }

    // Names come in child order, so the ElementsAre checks below also fix that the picture stands
    // before the amount.
    std::vector<std::string> ActiveParts() const {
        std::vector<std::string> names;
        for (const auto& child : tile.GetNode().Children()) {
            if (child->IsActiveSelf())
                names.push_back(child->Name());
        }
        return names;
    }

    RewardView& tile = Show(BuildRewardView, "Tile");
};

TEST_F(RewardViewTest, EachKindHasItsOwnPictureAmountAndIcons) {
    struct Case {
        const char* reward;
        const char* view;
        // An empty sprite stands for a kind that shows no icon beside its amount.
        Sprite amountIcon;
        std::size_t icons;
    };
    const auto& art = AssetsShop::Instance();
    for (const Case& each : {
             Case{"soft", "Currency", art.softIcon, 10},
             Case{"hard", "Currency", art.hardIcon, 10},
             Case{"key", "Currency", art.keyIcon, 1},
             Case{"consumable;0", "XpBoost", {}, 0},
             Case{"dieshards;103", "Die", art.dieShardsIcon, 5},
             Case{"spell;2", "Spell", Sprite("spells/common"), 0},
             Case{"hero;sir_ralf;3", "Hero", RewardArt::CopiesIcon(3), 1},
         }) {
        SCOPED_TRACE(each.reward);
        // The amount is 7 for each kind, so the number of icons does not follow it: soft flies 10,
        // dieshards 5 and a key 1.
        tile.SetReward(Reward::Parse(each.reward, 7));
        EXPECT_THAT(ActiveParts(), testing::ElementsAre(each.view, "Amount"));
        EXPECT_EQ(game.TextOf("Tile"), "7");
        const auto& icon = tile.amountPanel->CurrentIcon();
        // A missing icon and an icon without a sprite are treated alike.
        EXPECT_EQ(icon ? icon->GetSprite() : Sprite(), each.amountIcon);

        tile.PlayAnim();
        EXPECT_EQ(FlyingIcons().size(), each.icons);
        for (const Image* flying : FlyingIcons())
            EXPECT_EQ(flying->GetSprite(), each.amountIcon);
        // Long enough for all icons to land, so the next kind is counted from zero.
        game.Wait(2);
        EXPECT_TRUE(FlyingIcons().empty());
    }
}

TEST_F(RewardViewTest, AnEmptiedTileShowsNoPictureAndFliesNothing) {
    tile.SetReward(Reward::Parse("soft", 5));
    // The tile has held a reward, so this shows that null takes the old picture away and leaves
    // just the amount panel active.
    tile.SetReward(nullptr);
    tile.PlayAnim();
    EXPECT_THAT(ActiveParts(), testing::ElementsAre("Amount"));
    EXPECT_TRUE(FlyingIcons().empty());
}

TEST_F(RewardViewTest, MissingRowsAreLoggedAndSkipped) {
    // Both expectations have to exist before the calls that log the errors.
    const ExpectedErrors die("no die 999");
    const ExpectedErrors tier("tier 99");
    tile.SetShards(999);
    // The hero picture still appears although the tier has no row, while the unknown die above
    // leaves no part of its own active.
    tile.SetHero(1, 99);
    EXPECT_THAT(ActiveParts(), testing::ElementsAre("Hero"));
}

// A die drawn again is left as it is, but not once a hero has been drawn over it.
TEST_F(RewardViewTest, AnItemTileShowsEachDieItIsGivenAlsoAfterAHero) {
    ItemView& item = Show(BuildItemView, "Item");
    const auto& dice = DieManager::Instance()->DieList();
    // A die of another type than the first, so that a tile which failed to redraw would be found
    // out by its sprite and border.
    const auto other =
        std::ranges::find_if(dice, [&dice](const auto& die) { return die->DieType() != dice[0]->DieType(); });
    ASSERT_NE(other, dice.end());
    const auto expectDie = [&item](const Die& die) {
        // The die picture and the hero picture share the tile, and one has to go when the other
        // comes.
        EXPECT_TRUE(item.dieIcon->GetNode().IsActiveSelf());
        EXPECT_FALSE(item.entityIcon->GetNode().IsActiveSelf());
        EXPECT_EQ(item.dieIcon->GetSprite(), die.DieContent().dieIconSprite);
        EXPECT_EQ(item.border->GetSprite(), AssetsDice::Instance().GetDieAsset(die.DieType())->uiBackground1);
        EXPECT_EQ(item.ShownDie(), &die);
    };
    item.SetDie(*dice[0]);
    // The repeated call takes the path that leaves the tile as it is, and the picture must still
    // be right.
    item.SetDie(*dice[0]);
    expectDie(*dice[0]);
    item.SetHero(GameData::GetHeroData(HeroID::sir_ralf));
    EXPECT_TRUE(item.entityIcon->GetNode().IsActiveSelf());
    // The same die as before the hero. If the tile still remembered it as drawn, the hero would
    // stay on show.
    item.SetDie(*dice[0]);
    expectDie(*dice[0]);
    item.SetDie(**other);
    expectDie(**other);
}

TEST_F(RewardViewTest, OverlappingPlaysShareTheIconsAndLeaveTheCounterAtItsSize) {
    const Node& counter = game.Get("SoftCounter");
    tile.SetReward(Reward::Parse("soft", 5));
    tile.PlayAnim();
    // The reference is used again after the icon has landed, which works because landed icons are
    // kept for the next play.
    const Node& first = FlyingIcons().front()->GetNode();
    EXPECT_EQ(first.Position(), tile.GetNode().WorldRect().Centre());
    game.Wait(0.15);
    EXPECT_GT(counter.Scale().x, 1.f);

    game.Until("an icon to land", [] { return FlyingIcons().size() < 10; });
    tile.PlayAnim();
    // The second play brings the number back to 10 and does not add to it: with 9 still in the
    // air, ten new ones would make 19.
    EXPECT_EQ(FlyingIcons().size(), 10u);
    game.Until("all icons to land", [] { return FlyingIcons().empty(); });
    game.Wait(0.1);
    // The counter swells as icons arrive. Two plays that overlap must not take a swollen size for
    // its normal one.
    EXPECT_EQ(counter.Scale(), Vec2(1.f));
    EXPECT_LT(glm::distance(first.Position(), counter.WorldRect().Centre()), 1.f);
}

} // namespace
} // namespace Kestrun
