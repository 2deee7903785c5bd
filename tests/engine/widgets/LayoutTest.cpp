#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "engine/widgets/layout/SizeToContent.h"
#include "support/engine/AppTest.h"

namespace {

using namespace Engine;

class LayoutTest : public AppTest {
protected:
    Node& Cell(float width = 100.f) { return panel.AddChild("Cell", Anchor::Centre(width, 100)); }

    Node& panel = root.AddChild("Panel", Anchor::BottomLeft(1000, 300));
};

TEST_F(LayoutTest, ARowSkipsInactiveDoomedAndIgnoredChildrenAtOnce) {
    auto& row = panel.Add<HorizontalLayoutGroup>();
    row.spacing = 40.f;
    row.alignment = ChildAlignment::MiddleCentre;
    const Node& first = Cell();
    Cell().SetActive(false);
    Cell().Destroy();
    Cell().Add<LayoutElement>().SetIgnored();
    const Node& last = Cell(200);

    Layout::RebuildNow(panel);
    EXPECT_EQ(first.Position(), Vec2(380, 150));
    EXPECT_EQ(last.Position(), Vec2(570, 150));
}

TEST_F(LayoutTest, RoomGoesToMinimumThenPreferredThenFlexibleSizes) {
    panel.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Preferred;
    const Node& plain = Cell();
    const Node& shrinking = Cell().Add<LayoutElement>().SetMinWidth(100).SetPreferredWidth(300).GetNode();
    const Node& growing = Cell().Add<LayoutElement>().SetMinWidth(200).SetFlexibleWidth(1).GetNode();

    for (const auto& [room, expected] : {std::pair(1000.f, Vec3(100, 300, 600)), std::pair(500.f, Vec3(100, 200, 200)),
                                         std::pair(100.f, Vec3(100, 100, 200))}) {
        panel.SetWidth(room);
        app.Step();
        EXPECT_EQ(Vec3(plain.Size().x, shrinking.Size().x, growing.Size().x), expected) << room;
    }
}

// Each size comes from the enabled element of highest priority, however many a node has and of whatever kinds.
TEST_F(LayoutTest, ANodeAsksWhatItsEnabledElementOfHighestPriorityAsks) {
    struct Asking : Component, ILayoutElement {
        Asking(float width, int priority) : width(width), priority(priority) {}
        LayoutSizes Measure(Axis axis) const override {
            return axis == Axis::Horizontal ? LayoutSizes{.preferred = width} : LayoutSizes{};
        }
        int LayoutPriority() const override { return priority; }
        ILayoutElement* AsLayoutElement() override { return this; }
        float width;
        int priority;
    };

    panel.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Preferred;
    const auto cell = [&](float wanted) -> Node& {
        Node& node = Cell();
        node.Add<LayoutElement>().SetPreferredWidth(wanted);
        return node;
    };
    const std::vector<std::pair<const Node*, float>> cases{
        {&cell(300).Add<Asking>(200, 2).GetNode(), 200},
        {&cell(300).Add<Asking>(200, 1).GetNode(), 300},
        {[&] {
             Node& node = cell(300);
             node.Add<Asking>(500, 2).SetEnabled(false);
             return &node;
         }(),
         300},
        {[&] {
             Node& node = cell(LayoutSizes::None);
             node.Add<Asking>(100, 0);
             node.Add<Asking>(150, 0);
             node.Add<Asking>(250, 0);
             return &node;
         }(),
         250},
        {&cell(120).Add<LayoutElement>().SetPreferredWidth(80).GetNode(), 120},
        {[&] {
             Node& node = cell(120);
             node.Add<LayoutElement>().SetPreferredWidth(80).priority = 3;
             return &node;
         }(),
         80},
    };

    panel.SetWidth(2000);
    Layout::RebuildNow(panel);
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(cases[index].first->Size().x, cases[index].second) << index;
}

TEST_F(LayoutTest, ItRunsOnlyWhenDirty) {
    panel.Add<HorizontalLayoutGroup>();
    Node& first = Cell();
    Node& second = Cell();
    app.Step();

    second.SetPosition({7, 7});
    app.RunFrames(3);
    EXPECT_EQ(second.Position(), Vec2(7, 7));
    EXPECT_FALSE(Layout::IsPending());

    first.SetWidth(200);
    EXPECT_TRUE(Layout::IsPending());
    app.Step();
    EXPECT_FALSE(Layout::IsPending());
    EXPECT_EQ(second.Position(), Vec2(250, 250));
}

// A window hides its pages as it opens and then shows one: the pages hidden meanwhile are laid out only as they show.
TEST_F(LayoutTest, WhatIsHiddenAfterItWasMarkedIsLaidOutWhenItShowsAgain) {
    panel.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Preferred;
    Node& first = Cell();
    Node& second = Cell();
    app.Step();

    first.Add<LayoutElement>().SetPreferredWidth(300);
    panel.SetActive(false);
    Layout::Flush();
    EXPECT_EQ(second.Position().x, 150.f) << "laid out while hidden";
    EXPECT_FALSE(Layout::IsPending());
    panel.SetActive(true);
    app.Step();
    EXPECT_EQ(second.Position().x, 350.f);

    // A member hidden after it was marked leaves the group that it was in, which still shows.
    first.Get<LayoutElement>()->SetPreferredWidth(200);
    first.SetActive(false);
    Layout::Flush();
    EXPECT_EQ(second.Position().x, 50.f);
}

TEST_F(LayoutTest, WrappedTextGetsItsHeightFromItsWidthThroughNestedGroups) {
    const auto addColumn = [](Node& node) {
        auto& column = node.Add<VerticalLayoutGroup>();
        column.padding = Padding::All(10);
        column.childWidth = ChildSize::Fill;
        column.childHeight = ChildSize::Preferred;
    };
    addColumn(panel);
    panel.Add<SizeToContent>();
    Node& block = Cell();
    addColumn(block);
    auto& text = block.AddChild("Text").Add<Text>("Short");
    panel.SetWidth(300);
    app.Step();
    EXPECT_EQ(text.LineCount(), 1);

    text.SetText("A sentence that is much too long for one narrow line");
    app.Step();
    EXPECT_GT(text.LineCount(), 2);
    EXPECT_FALSE(text.Overflows());
    EXPECT_FLOAT_EQ(panel.Size().y, text.PreferredHeight(260) + 40);
}

TEST_F(LayoutTest, AGridFillsRowsAndCanBeForcedWhileHidden) {
    panel.SetActive(false);
    auto& grid = panel.Add<GridLayoutGroup>();
    grid.cellSize = {320, 100};
    grid.spacing = {20, 10};
    grid.alignment = ChildAlignment::UpperCentre;
    panel.Add<SizeToContent>();
    for (int count = 0; count < 4; ++count)
        Cell();

    Layout::RebuildNow(panel);
    EXPECT_EQ(panel.Size(), Vec2(1000, 210));
    EXPECT_EQ(panel.Child(2).WorldRect(), (Rect{{680, 110}, {1000, 210}}));
    EXPECT_EQ(panel.Child(3).Position(), Vec2(500, 50));
}

// A page is laid out ahead of its first showing, so that its texts can be set in their boxes.
TEST_F(LayoutTest, AHiddenNodeIsLaidOutRootByRootAsItWillBeWhenShown) {
    panel.SetActive(false);
    auto& column = panel.Add<VerticalLayoutGroup>();
    column.childWidth = ChildSize::Fill;
    panel.Add<SizeToContent>();
    Cell();
    // Its own layout, which the column does not reach.
    Node& inner = Cell().AddChild("Inner");
    auto& row = inner.Add<HorizontalLayoutGroup>();
    row.childWidth = ChildSize::Fill;
    const Node& left = inner.AddChild("Left");
    const Node& right = inner.AddChild("Right");
    Node& off = Cell();
    off.SetActive(false);
    off.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Preferred;
    Node& skipped = off.AddChild("Skipped");
    skipped.Add<LayoutElement>().SetPreferredWidth(300);

    Layout::RebuildHidden(panel);
    EXPECT_EQ(panel.Size(), Vec2(1000, 200));
    EXPECT_EQ(left.Size().x, 500.f);
    EXPECT_EQ(right.WorldRect().min.x, 500.f);
    EXPECT_EQ(skipped.Size().x, 100.f) << "a node switched off is passed over, as a pass passes over it";
    const Rect placed = right.WorldRect();

    panel.SetActive(true);
    app.Step();
    EXPECT_EQ(panel.Size(), Vec2(1000, 200));
    EXPECT_EQ(right.WorldRect(), placed);
}

TEST_F(LayoutTest, WhatAPassResizesMayChangeTheHierarchy) {
    struct Meddler : Component {
        std::function<void()> meddle;
        void OnResized() override { meddle(); }
    };

    panel.Add<VerticalLayoutGroup>();
    Node& row = Cell(500);
    row.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Fill;
    const Node& below = Cell();
    Node& deeper = root.AddChild("Other").AddChild("Deeper");
    deeper.Add<VerticalLayoutGroup>();
    row.AddChild("Meddler", Anchor::Centre(10, 10)).Add<Meddler>().meddle = [&] {
        deeper.DestroyImmediately();
        Cell();
    };

    Layout::Flush();
    EXPECT_EQ(below.Position().y, 150);
}

// A pass reads a node's components once, and must read them again once something has been added.
TEST_F(LayoutTest, WhatAPassAddsToANodeCountsForTheRestOfIt) {
    struct Adder : Component {
        std::function<void()> add;
        void OnResized() override {
            std::exchange(add, [] {})();
        }
    };

    auto& column = panel.Add<VerticalLayoutGroup>();
    column.childWidth = ChildSize::Fill;
    column.childHeight = ChildSize::Preferred;
    Node& cell = Cell();
    // Widened while the widths are settled; its height is asked for only afterwards.
    cell.Add<Adder>().add = [&] { cell.Add<LayoutElement>().SetPreferredHeight(40); };

    Layout::Flush();
    EXPECT_EQ(cell.Size(), Vec2(1000, 40));
}

TEST_F(LayoutTest, WhatAPassChangesBelowANodeIsMeasuredAnew) {
    struct Meddler : Component {
        std::function<void()> meddle;
        void OnResized() override {
            if (GetNode().Size().y == 50)
                std::exchange(meddle, [] {})();
        }
    };

    auto& column = panel.Add<VerticalLayoutGroup>();
    column.childWidth = ChildSize::Fill;
    column.childHeight = ChildSize::Preferred;
    panel.Add<SizeToContent>();
    Node& block = Cell();
    auto& inner = block.Add<VerticalLayoutGroup>();
    inner.childWidth = ChildSize::Fill;
    inner.childHeight = ChildSize::Preferred;
    block.Add<SizeToContent>();
    auto& text = block.AddChild("Text").Add<Text>("Short");
    // Sized only when the heights are settled, after the block and its text have been measured.
    Node& later = Cell();
    later.Add<LayoutElement>().SetPreferredHeight(50);
    later.Add<Meddler>().meddle = [&] { text.SetText("A sentence that wraps over several lines of the panel"); };
    panel.SetWidth(300);

    Layout::Flush();
    EXPECT_GT(text.LineCount(), 1);
    EXPECT_FLOAT_EQ(block.Size().y, text.PreferredHeight(300));
    EXPECT_FLOAT_EQ(text.GetNode().Size().y, text.PreferredHeight(300));
}

} // namespace
