/*
 * Lays out small sets of tiles with TileLayoutGroup and compares their grid positions, chosen
 * variants and world rectangles with values worked out by hand. The grid is 400 by 400 in the
 * bottom left corner, so a line of four tiles without spacing gives squares of 100. Settings and
 * tiles are put in place first, and RebuildLayout then applies them at once. Grid lines count from
 * the start corner, while world y grows upwards.
 */
#include "ui/widgets/TileLayoutGroup.h"

#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"
#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun {
namespace {

class TileLayoutGroupTest : public AppTest {
protected:
    TileLayoutElement& Add(std::vector<Tiles> variants = {{1, 1}}, int priority = 0) {
        return Widgets::AsTile(node.AddChild("Tile"), std::move(variants), priority);
    }

    static Rect RectOf(const TileLayoutElement& tile) { return tile.GetNode().WorldRect(); }

    Node& node = root.AddChild("Grid", Anchor::BottomLeft(400, 400));
    TileLayoutGroup& group = node.Add<TileLayoutGroup>();
};

TEST_F(TileLayoutGroupTest, PacksByPriorityFillsHolesAndSkipsHiddenChildren) {
    Add().SetActive(false);
    auto& wide = Add({{2, 1}});
    auto& small = Add();
    // Priority -1 places this tile first, on columns 0 to 2. The 2-wide tile does not fit in the
    // one column left and goes to the next line, and the small one then fills the hole at (3, 0).
    auto& first = Add({{3, 1}}, -1);
    // With the root asleep no tile is active in the scene, yet the layout still has to run. Just
    // the child that is switched off itself is left out.
    root.SetActive(false);
    group.RebuildLayout();
    EXPECT_EQ(first.pos, Tiles(0, 0));
    EXPECT_EQ(wide.pos, Tiles(0, 1));
    EXPECT_EQ(small.pos, Tiles(3, 0));
}

TEST_F(TileLayoutGroupTest, CentresAShortLineUnlessATallChildTiesItToAFullOne) {
    group.constraintTiles = {4, 4};
    group.centerPartialLines = true;
    Add({{1, 2}});
    Add({{3, 1}});
    auto& besideTall = Add();
    auto& alone = Add({{3, 1}});
    group.RebuildLayout();
    EXPECT_EQ(RectOf(besideTall), (Rect{{100, 200}, {200, 300}}));
    EXPECT_EQ(RectOf(alone), (Rect{{50, 100}, {350, 200}}));
}

TEST_F(TileLayoutGroupTest, ChoosesVariantsWithinTheBudgetAndTheLine) {
    struct Case {
        Tiles constraint;
        std::vector<Tiles> variants;
        Tiles chosen;
    };
    // In the third case 2x1 would take the whole grid, so 1x1 is chosen and the other child keeps
    // its place. In the last three the tile is wider than the line and shrinks in proportion: 5x3
    // becomes 4 by 2.4 and gives 4x2, 8x5 becomes 4 by 2.5 and also gives 4x2, and 8x1 becomes 4
    // by 0.5 and still gets one line.
    const std::vector<Case> cases{
        {{4, 2}, {{1, 1}, {2, 1}, {4, 2}}, {2, 1}},
        {{2, 2}, {{2, 2}, {1, 1}}, {2, 2}},
        {{2, 1}, {{2, 1}, {1, 1}}, {1, 1}},
        {{4, 4}, {{5, 3}}, {4, 2}},
        {{4, 4}, {{8, 1}}, {4, 1}},
        {{4, 4}, {{8, 5}}, {4, 2}},
    };
    auto& tile = Add();
    Add();
    for (const Case& each : cases) {
        group.constraintTiles = each.constraint;
        tile.variants = each.variants;
        group.RebuildLayout();
        // The references point into the vector, so the difference of addresses is the number of
        // the case.
        EXPECT_EQ(tile.variant, each.chosen) << "case " << &each - cases.data();
    }
}

TEST_F(TileLayoutGroupTest, FitsItsHeightToTheLinesAndGivesTheSameResultAgain) {
    group.constraintTiles = {2, 1};
    group.fitToContent = true;
    group.spacing = {20, 10};
    group.padding = Padding::All(10);
    group.tileAspectRatio = {2, 1};
    Add({{2, 2}});
    auto& last = Add();
    // The second pass starts from the height that the first one set, which must not change the
    // outcome.
    for (int pass = 0; pass < 2; ++pass) {
        group.RebuildLayout();
        EXPECT_EQ(node.Size(), Vec2(400, 310));
        EXPECT_EQ(RectOf(last), (Rect{{10, 10}, {190, 100}}));
    }
}

// A page that arranges its tiles again as it opens would otherwise be laid out again each time.
TEST_F(TileLayoutGroupTest, ArrangingAgainAtTheSizeTheGroupAboveHasSeenLeavesItNothingToDo) {
    // A group that takes its children's own sizes does not ask them, so it is told of every arrangement.
    root.Add<VerticalLayoutGroup>().childHeight = ChildSize::Preferred;
    group.fitToContent = true;
    group.constraintTiles = {2, 1};
    Add();
    group.RebuildLayout();
    // Lets the group above take in the first arrangement, so that anything pending later comes
    // from the calls below.
    app.Step();
    ASSERT_FALSE(Layout::IsPending());

    group.RebuildLayout();
    EXPECT_FALSE(Layout::IsPending());
    // Two more are needed, since a line holds two tiles and the second would still fit in the
    // first line.
    Add();
    Add();
    group.RebuildLayout();
    EXPECT_TRUE(Layout::IsPending()) << "a second line makes it taller";
}

TEST_F(TileLayoutGroupTest, ColumnsCountFromTheStartCornerAndTheBlockFollowsTheAlignment) {
    group.constraintAxis = Axis::Vertical;
    group.startCorner = StartCorner::LowerRight;
    group.alignment = ChildAlignment::MiddleCentre;
    // This tile fills the first column, so the next starts a second one to its left. The block of
    // two columns is 200 wide and centred, from x 100 to 300, which puts the second tile at x 100
    // to 200 and y 0 to 100. Its own padding then takes 10 from the right and 20 from the bottom.
    Add({{1, 4}});
    auto& second = Add();
    second.padding = {.right = 10, .bottom = 20};
    group.RebuildLayout();
    const Rect expected{{100, 20}, {190, 100}};
    EXPECT_EQ(RectOf(second), expected);
    // Changing the anchors must not move what has been laid out.
    group.AnchorToCenter();
    EXPECT_EQ(RectOf(second), expected);
}

TEST_F(TileLayoutGroupTest, ALineWithoutTilesIsReportedAndLaysOutNothing) {
    ExpectedErrors errors("at least one tile");
    Add();
    group.constraintTiles = {0, 4};
    group.RebuildLayout();
    EXPECT_EQ(group.GetColumns(), 0);
    EXPECT_EQ(group.GetColumnWidth(), 0.f);
}

} // namespace
} // namespace Kestrun
