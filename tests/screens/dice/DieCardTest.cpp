/*
 * Takes one die from locked to its last tier and reads the padlock, tier indicator, level and
 * shards from its card on the way.
 */
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "support/game/InMenuTest.h"

namespace Kestrun {
namespace {

using DieCardTest = InMenuTest;

TEST_F(DieCardTest, FollowsADieFromLockedToItsLastTier) {
    Die& die = *DieManager::Instance()->GetDie(405);
    const int price = die.NextTierRequiredShards();
    // Exactly the price, so both numbers in "{0} / {0}" are the same.
    die.CreditShards(price);
    DieView& card = Show(BuildDieCard, "Card");
    card.SetDie(die);
    EXPECT_TRUE(game.Sees("Card/Padlock"));
    EXPECT_TRUE(game.Sees("Card/TierIndicator"));
    EXPECT_EQ(game.TextOf("Card/Shards"), fmt::format("{0} / {0}", price));

    die.UnlockNextTier();
    // The die was changed directly, so the event is raised by hand to let the card follow.
    DieManager::DieTierUpgradeEvent.Raise();
    EXPECT_FALSE(game.Sees("Card/Padlock"));
    EXPECT_FALSE(game.Sees("Card/TierIndicator"));
    EXPECT_EQ(game.TextOf("Card/Level"), "LVL. 1");

    // Plenty for the remaining tiers, so that the loop ends at the last tier and not for want of
    // shards.
    die.CreditShards(1'000'000);
    while (die.CanUnlockNextTier())
        die.UnlockNextTier();
    card.Refresh();
    EXPECT_EQ(game.TextOf("Card/Shards"), "MAX");
    EXPECT_EQ(card.shardsBar->progressBarFill->FillAmount(), 1.f);
}

} // namespace
} // namespace Kestrun
