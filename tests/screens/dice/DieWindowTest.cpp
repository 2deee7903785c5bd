/*
 * Opens the die window on dice whose upgrade grid was reshaped and plays forging, buying and
 * comparing sides, and the locks of the tutorial. Reshape lists the faces that each tier offers,
 * beginning with tier 1; row 0 holds the sides the die starts with. It comes before the window
 * opens, and tests then act through taps or on the window itself. Outcomes are read from the
 * screen and from the die.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/grid/WindowDieUpgradeGrid.h"
#include "screens/dice/info/DieInfoUI.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/game/DiceTest.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

using testing::HasSubstr;

class DieWindowTest : public DiceTest {
protected:
    // Dereferences the current window, so these helpers may be called only while one is open.
    static DieInfoUI& DieWindow() { return *WindowController::Instance()->CurrentDieInfoUI(); }
    static DieGridTier& Row(int tier) { return *DieWindow().upgradesPanel->GetDieGridTier(tier); }
    // Faces count from 1 as on the screen, the row's views from 0.
    static DieGridSide& Cell(int tier, int face) { return Row(tier).GetDieSideView(face - 1); }
    static float Line(int tier, int face) { return Cell(tier, face).lineFill->FillAmount(); }

    void Buy(int tier, int face) const { ScrollAndTap(fmt::format("Tier{}/Side{}/Buy", tier, face)); }
};

TEST_F(DieWindowTest, AnUnownedDieIsForgedAndUpgradedAndAllIsKeptAfterARestart) {
    const int shards = DieOf(202).NextTierRequiredShards();
    const int price = DieOf(202).TierSideUpgradeRequiredExp(1);
    Reshape(202, {{1, 3}, {2}});
    // One shard and two experience more than the prices, so that exactly 1 and 2 are left over
    // after the restart.
    DieOf(202).CreditShards(shards + 1);
    DieOf(202).CreditExp(price + 2);
    OpenDie(202);
    EXPECT_FALSE(game.Sees("BottomBar"));
    EXPECT_TRUE(game.Sees("Tier0/Locked"));
    EXPECT_TRUE(game.Sees("Tier1/Lock"));

    game.Tap("Forge");
    // The label still shows the old level right after the tap; the new one appears while the
    // animation runs.
    EXPECT_EQ(game.TextOf("Overview/Level"), "LVL. 0");
    game.Wait(0.4);
    EXPECT_EQ(game.TextOf("Overview/Level"), "LVL. 1");
    EXPECT_FALSE(game.Sees("Forge"));
    game.Wait(2.3);
    // The locks leave one after the other: after 2.7 seconds row 0 is done and row 1 still moving,
    // and half a second later that has ended too.
    EXPECT_FALSE(game.Sees("Tier0/LockedLeaving"));
    EXPECT_TRUE(game.Sees("Tier1/LockedLeaving"));
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Tier1/LockedLeaving"));

    Buy(1, 3);
    EXPECT_THAT(game.TextOf("DieInfoWindow/Name"), HasSubstr("+1"));
    EXPECT_TRUE(game.Sees("Tier0/Side3/Replaced"));
    EXPECT_EQ(DieWindow().fxParent->ChildCount(), 30);
    game.Wait(2.1);
    // The 30 effects must clean up after themselves, or they would pile up with each purchase.
    EXPECT_EQ(DieWindow().fxParent->ChildCount(), 0);
    game.Tap("DieInfoWindow/Back");
    EXPECT_TRUE(game.Sees("BottomBar"));

    game.Restart();
    game.ReachMenu();
    // Fetched again, since the restart loads the dice anew from what was saved.
    const Die& kept = DieOf(202);
    EXPECT_TRUE(kept.IsUnlocked());
    EXPECT_TRUE(kept.IsSideUnlocked(1, 3));
    EXPECT_EQ(std::tuple(kept.Tier(), kept.ShardsBalance(), kept.ExpBalance()), std::tuple(1, 1, 2));
}

TEST_F(DieWindowTest, ASideNeedsItsTierTheSidesBelowItAndItsPrice) {
    Reshape(202, {{3}, {2, 3}, {4}});
    Die& die = Forged(202, 2);
    const int price = die.TierSideUpgradeRequiredExp(2);
    die.CreditExp(price - 1);
    OpenDie(202);
    EXPECT_FALSE(game.Sees("Forge"));
    Buy(2, 2);
    // Calls the purchase directly, so the price has to be checked there as well and not just by
    // the button.
    Cell(2, 2).TryBuy();
    EXPECT_EQ(die.NumberOfSidesUpgrades(), 0);

    die.CreditExp(10'000);
    // The die was credited behind the window's back, so the event is raised before the next taps.
    SpecialOffersManager::OffersChangedEvent.Raise();
    // Affordable now, but the die has reached only tier 2.
    Buy(3, 4);
    // Tier 1 also offers face 3, and that side has to be bought first. Face 2 is not offered
    // there, so it has nothing below it to wait for.
    Buy(2, 3);
    EXPECT_EQ(die.NumberOfSidesUpgrades(), 0);
    Buy(1, 3);
    Buy(2, 3);
    Buy(2, 2);
    EXPECT_EQ(die.NumberOfSidesUpgrades(), 3);
    // Credits of price - 1 and 10,000 less two sides of tier 2 and one of tier 1: 9,999 + price -
    // 2 * price leaves 9,999 - price, then the price of tier 1 goes off.
    EXPECT_EQ(die.ExpBalance(), 9'999 - price - die.TierSideUpgradeRequiredExp(1));
}

TEST_F(DieWindowTest, ABoughtSidesLineRisesThroughTheEmptyCellsBelowIt) {
    // Face 4 is first offered in tier 3, so its line has to cross the empty cells of tiers 1 and
    // 2.
    Reshape(202, {{1}, {1}, {4}, {4}});
    Forged(202, 3).CreditExp(10'000);
    OpenDie(202);
    Buy(3, 4);
    // Caught in mid-rise: the first cell is full, the second about half and the third not begun.
    // The wide tolerance allows for the length of a frame.
    game.Wait(0.38);
    EXPECT_EQ(Line(1, 4), 1.f);
    EXPECT_NEAR(Line(2, 4), 0.5f, 0.3f);
    EXPECT_EQ(Line(3, 4), 0.f);

    game.Wait(0.5);
    // Checked a second time after a refresh, because the finished lines must follow from the sides
    // owned and not from the animation alone.
    for (const bool rebuilt : {false, true}) {
        if (rebuilt)
            DieWindow().Refresh();
        EXPECT_EQ(std::tuple(Line(1, 4), Line(2, 4), Line(3, 4), Line(4, 4), Line(1, 1)), std::tuple(1, 1, 1, 0, 0));
    }
}

TEST_F(DieWindowTest, TheDetailsCompareASideWithTheCurrentOneAndAReplacedSideHasNone) {
    Reshape(202, {{1}, {1}});
    Die& die = Forged(202, 1);
    die.UnlockSide(1, 1);
    const int cost = die.GetDieSide(1, 1)->sideStaminaCost;
    const auto costText = [this] { return game.Get("Details/Stamina").Get<Text>()->GetText(); };
    OpenDie(202);
    game.Tap("Tier0/Side1/Face");
    // Side 1 of tier 1 is unlocked and has replaced this one, so there is nothing to compare.
    EXPECT_TRUE(game.Sees("Details/Placeholder"));

    game.Tap("Tier1/Side1/Face");
    EXPECT_EQ(costText(), fmt::format("{} <sprite name=stamina_icon>", cost));
    // Tier 2 is not owned yet, but its side can be looked at. It costs one more than the current
    // side, hence the coloured +1.
    game.Tap("Tier2/Side1/Face");
    EXPECT_EQ(costText(), fmt::format("{} <sprite name=stamina_icon> <color=#FFC51F>+1", cost + 1));
    // The details count one higher than the row: the same side is LV. 3 here and LV. 2 in its row.
    EXPECT_EQ(game.TextOf("Details/Level"), "LV. 3");
    EXPECT_EQ(game.TextOf("Tier2/Level/Label"), "LV. 2");
    EXPECT_TRUE(game.Sees("Tier2/Focus"));
    EXPECT_FALSE(game.Sees("Tier1/Focus"));

    game.Tap("Details/Tile");
    game.Until("DieWallWindow");
}

TEST_F(DieWindowTest, ATutorialHoldsThePlayerInTheWindowAndGivesTwoSidesAway) {
    Die& die = Forged(1, 2);
    OpenDie(1);
    DieInfoUI& window = DieWindow();
    window.LockBackBtn();
    window.ShouldLockScroll(true);
    game.Tap("DieInfoWindow/Back");
    game.Back();
    EXPECT_TRUE(game.Sees("DieInfoWindow")) << "neither the button nor the back key gets past the lock";
    game.Drag("Tier1/Level", "Tier3/Level");
    EXPECT_NEAR(window.upgradesScrollRect->NormalizedPosition(), 0.267f, 0.001f);

    for (const int tier : {1, 2}) {
        // Set before the refresh so that the row is drawn with it. The die was given no
        // experience, so the purchase can succeed only as a gift.
        Cell(tier, 1).isTutorial = true;
        window.upgradesPanel->RefreshDieTiers();
        game.Tap(Cell(tier, 1).buyButton->GetNode());
        window.ScrollToTier(3);
    }
    // Two sides gained and the balance still 0, so nothing was charged.
    EXPECT_EQ(std::pair(die.NumberOfSidesUpgrades(), die.ExpBalance()), std::pair(2, 0));

    window.UnlockBackBtn();
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("DieInfoWindow"));
}

TEST_F(DieWindowTest, AnyUpgradeSwitchesTheDiceDotOn) {
    Die& die = DieOf(202);
    die.CreditShards(die.NextTierRequiredShards());
    // Opened with false, which leaves the bottom bar and its dice tab in view for the badge to be
    // read.
    WindowController::Instance()->ShowDieInfoUi(die, false);
    EXPECT_FALSE(game.Sees("DiceTab/Badge"));
    game.TapWhenReady("Forge");
    EXPECT_TRUE(game.Sees("DiceTab/Badge"));
}

TEST_F(DieWindowTest, OpenedFromElsewhereItLeavesTheBottomBarAlone) {
    // The bar is hidden before the window opens, so closing the window must not bring it back,
    // unlike in the first test.
    MenuController::Instance()->HideScreensPanel();
    WindowController::Instance()->ShowDieInfoUi(Forged(202, DieOf(202).MaxTier()), false);
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("Overview/Shards"), "MAX");
    EXPECT_TRUE(game.Sees(fmt::format("Tier{}", DieOf(202).MaxTier())));
    game.TapWhenReady("Chameleon");
    game.Until("InfoPopup");
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    game.Back();
    game.TapWhenReady("DieInfoWindow/Back");
    EXPECT_FALSE(game.Sees("BottomBar"));
}

} // namespace
} // namespace Kestrun
