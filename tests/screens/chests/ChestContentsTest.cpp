/*
 * Feeds the chest contents popup with hand-made chests and reads back the chances, amounts and
 * dividers it shows, then pages through the shop's own chests. The fixture opens the popup on the
 * first chest of the shop; Describe swaps in another chest, and Blocks turns the chance blocks
 * into short strings to compare.
 */
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/contents/ChanceBlock.h"
#include "screens/chests/contents/ChestContentsInfoPopup.h"
#include "support/game/InMenuTest.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

using Chest = ContentShop::ParsedChest;
using testing::ElementsAre;

class ChestContentsTest : public InMenuTest {
protected:
    ChestContentsTest() {
        WindowController::Instance()->ShowChestContentsInfo(first);
        popup = game.Until("ChestContents").Get<ChestContentsInfoPopup>();
    }

    // Takes the chest by value because it lends it the name of the shop's first chest, as the
    // hand-made ones have none.
    void Describe(Chest chest) {
        chest.nameTranslationID = first.nameTranslationID;
        popup->SetContent(chest);
        game.Wait(0.1);
    }

    /// Each as its chance, "!" if that is marked as greater, and its number of tiles.
    std::vector<std::string> Blocks() const {
        std::vector<std::string> blocks;
        for (const auto* block : popup->GetNode().GetAllInChildren<ChanceBlock>()) {
            blocks.push_back(fmt::format("{}{} x{}", block->label->percentText->GetText(),
                                         block->label->greaterChanceIcon->IsActiveSelf() ? "!" : "",
                                         block->grid->ChildCount()));
        }
        return blocks;
    }

    const Chest& first = ContentShop::Instance().chests.front();
    // Turns false once the popup has gone, which the last test relies on.
    Ref<ChestContentsInfoPopup> popup;
};

TEST_F(ChestContentsTest, GivesTheChanceOfEachSingleDieAndHero) {
    // The weights add up to 6, so the second die has 3 / 6 = 50% and the others 1 / 6 = 16.67%
    // each. Dice of equal chance share one block.
    Describe({.die_shards_reward = {101, 102, 103, 104}, .die_shards_reward_chance = {1, 3, 1, 1}});
    EXPECT_THAT(Blocks(), ElementsAre("50%! x1", "16.67% x3"));

    // A tier's chance is split among its three heroes: 75 / 3 = 25% and 25 / 3 = 8.33%.
    Describe({.hero_reward = {1, 2, 3},
              .hero_tier_reward = {1, 2},
              .hero_tier_reward_chance = {75, 25},
              .hero_reward_amount = {2, 3, 4}});
    EXPECT_THAT(Blocks(), ElementsAre("25% x3", "8.33% x3"));
    EXPECT_EQ(game.TextOf("Heroes/DropRate"), "2 - 4");

    // The parentheses make eight entries of 1; braces would make the two entries 8 and 1. 9 / 8 is
    // 1.125, which lies exactly between two roundings and shows as 1.12.
    Describe({.hero_reward = std::vector(8, 1),
              .hero_tier_reward = {1},
              .hero_tier_reward_chance = {9},
              .hero_reward_amount = {1}});
    EXPECT_THAT(Blocks(), ElementsAre("1.12% x8"));
}

TEST_F(ChestContentsTest, CurrenciesAloneHaveNoDivider) {
    Describe({.soft_reward = {10, 20}, .hard_reward = {1, 2}});
    EXPECT_THAT(game.TextOf("Odds"), testing::EndsWith("10 - 20 | 1 - 2"));
    EXPECT_THAT(Blocks(), testing::IsEmpty());
    EXPECT_FALSE(popup->dividers[0]->IsActiveSelf() || popup->dividers[1]->IsActiveSelf());
}

TEST_F(ChestContentsTest, ThePagerGoesRoundTheChestsOfTheShop) {
    const auto blocksAtFirst = Blocks();
    for (const Chest& chest : ContentShop::Instance().chests) {
        // The pager passes over these two types, so the loop must not expect their titles.
        if (chest.chestType == ChestType::Promo || chest.chestType == ChestType::Tutorial)
            continue;
        // Compared before the tap, so the loop begins with the chest on show and its last tap has
        // to lead round to the first again.
        EXPECT_EQ(popup->title->GetText(), Translate(chest.nameTranslationID));
        game.TapWhenReady("ChestContents/Next");
        EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    }
    EXPECT_EQ(popup->title->GetText(), Translate(first.nameTranslationID));
    EXPECT_EQ(Blocks(), blocksAtFirst);
    game.Back();
    EXPECT_FALSE(popup);
}

} // namespace
} // namespace Kestrun
