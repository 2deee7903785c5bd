/*
 * Builds a die's upgrade view in the running game, as a tree or as a table, and checks by taps
 * what it shows, unlocks and charges. A test first reshapes die 202 into tiers of chosen sides,
 * then calls Open, which binds the die and shows the view. The order matters, since the view is
 * filled from the reshaped tiers.
 */
#include "screens/dice/legacy/LegacyUpgradeLayouts.h"
#include "support/game/DiceTest.h"
#include "support/rules/Balances.h"

namespace Kestrun {
namespace {

class LegacyUpgradesTest : public DiceTest {
protected:
    template <class Builder>
    auto& Open(Builder builder, int dieID) {
        auto& view = Instantiate(builder, MenuController::Instance()->GetNode());
        view.SetDie(dieID);
        view.Show();
        // The listener joins after Show, so upgrades counts what is announced from then on.
        view.OnUpgrade.AddListener([this] { ++upgrades; });
        game.Wait(0.1);
        return view;
    }

    int upgrades = 0;
};

TEST_F(LegacyUpgradesTest, TheTreeJoinsRowsOfOneOrTwoSidesAndSkipsOthers) {
    // The tiers hold 1, 2, 1, 3 and 1 sides. Of the four gaps, those beside the three-sided tier 4
    // get no connection, which leaves two.
    Reshape(202, {{1}, {1, 2}, {3}, {1, 2, 3}, {4}});
    auto& tree = Open(BuildDieUpgradeTree, 202);
    // Showing the tree again must not add a second set of connections.
    tree.Hide();
    tree.Show();

    ASSERT_EQ(tree.connectionsParent->ChildCount(), 2);
    const Node& fork = tree.connectionsParent->Child(0);
    EXPECT_EQ(fork.Scale().y, 1.f);
    EXPECT_EQ(tree.connectionsParent->Child(1).Scale().y, -1.f);
    EXPECT_GT(fork.Position().y, game.Get("Tier1").Position().y);
    EXPECT_LT(fork.Position().y, game.Get("Tier2").Position().y);
}

TEST_F(LegacyUpgradesTest, InTheTreeAnySideOfATierOpensTheNext) {
    Reshape(202, {{1, 2}, {2}, {3}});
    Die& die = Forged(202, 2);
    die.CreditExp(1000);
    Open(BuildDieUpgradeTree, 202);
    game.Tap("Tier2/Buy");
    EXPECT_EQ(upgrades, 0);

    // One of tier 1's two sides is enough for tier 2. The tap on tier 3 buys nothing, so two
    // upgrades are counted and two prices charged.
    for (const char* button : {"Tier1/Buy", "Tier2/Buy", "Tier3/Buy"})
        game.Tap(button);
    EXPECT_EQ(upgrades, 2);
    EXPECT_TRUE(die.IsSideUnlocked(2, 2));
    EXPECT_EQ(die.ExpBalance(), 1000 - die.TierSideUpgradeRequiredExp(1) - die.TierSideUpgradeRequiredExp(2));
}

TEST_F(LegacyUpgradesTest, TheTableSellsFromTheBottomUpAndOnlyIfTheDebitGoesThrough) {
    Reshape(202, {{3, 4}, {2}, {}, {1}});
    Die& die = Forged(202, 2);
    const int price = die.TierSideUpgradeRequiredSoft(1);
    SetBalance(CurrencyType::Soft, price);
    Open(BuildDieUpgradeTable, 202);
    EXPECT_FALSE(game.Sees("Tier2/Buy"));
    EXPECT_FALSE(game.Sees("Tier3"));
    EXPECT_THAT(game.TextOf("Tier4/Level"), testing::StartsWith(std::to_string(die.TierRequiredShards(4))));

    game.Tap("Tier1/Buy");
    // The balance falls one short between the tap and the confirmation, so the debit fails and the
    // side must stay locked.
    SetBalance(CurrencyType::Soft, price - 1);
    game.TapWhenReady("Confirm");
    EXPECT_FALSE(die.IsSideUnlocked(1, 3));

    SetBalance(CurrencyType::Soft, price);
    game.TapWhenReady("Tier1/Buy");
    game.TapWhenReady("Confirm");
    EXPECT_TRUE(die.IsSideUnlocked(1, 3));
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
    EXPECT_EQ(upgrades, 1);
    EXPECT_TRUE(game.Sees("Tier2/Buy"));
}

} // namespace
} // namespace Kestrun
