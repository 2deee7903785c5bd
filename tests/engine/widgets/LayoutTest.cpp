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

// A page shown as it was laid out is found kept and not laid out again, but counts as waiting until the frame ends, as
// one that has opened does. One whose root has lost a part while hidden, which nothing marks, is laid out anew.
TEST_F(LayoutTest, APageShownAsItWasLaidOutCountsAsPendingAndIsReadAgain) {
    struct Plain : Component {};

    panel.Add<HorizontalLayoutGroup>().childWidth = ChildSize::Preferred;
    auto& fitter = panel.Add<SizeToContent>(FitAxes::Width);
    fitter.SetEnabled(false);
    Cell().Add<LayoutElement>().SetPreferredWidth(300);
    const Node& second = Cell();
    app.Step();
    // Laid out again at the sizes that it has now, which keeps how the row is arranged.
    Layout::MarkDirty(panel);
    app.Step();
    ASSERT_EQ(second.Position().x, 350.f);

    for (const bool loseTheFitter : {false, true}) {
        SCOPED_TRACE(loseTheFitter);
        panel.SetActive(false);
        app.Step();
        if (loseTheFitter) {
            // As many components as before, so that only reading them tells.
            fitter.DestroyComponent();
            panel.Add<Plain>();
            app.Step();
        }
        panel.SetActive(true);
        EXPECT_TRUE(Layout::IsPending());
        app.Step();
        EXPECT_FALSE(Layout::IsPending());
        EXPECT_EQ(second.Position().x, 350.f);
    }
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

// A page whose parts each change in one of the ways that the layout must hear of, to be laid out as it would be anew.
class KeptLayoutTest : public AppTest {
protected:
    struct Page {
        Node* column;
        Node* card;
        Node* row;
        Node* first;
        Node* second;
        Node* box;
        Node* spare;
        Text* text;
        Node* other;
        Node* outside;
    };

    // A column of a card and another node. In the card, a row, a text and a spare node whose group is off; in the
    // row, nodes that keep their heights unless fitted, the second with its element off and the box with its fitter.
    static Page Build(Node& parent) {
        Page page{};
        const auto column = [](Node& node, Padding padding = {}) -> VerticalLayoutGroup& {
            auto& group = node.Add<VerticalLayoutGroup>();
            group.childWidth = ChildSize::Fill;
            group.childHeight = ChildSize::Preferred;
            group.padding = padding;
            return group;
        };
        page.column = &parent.AddChild("Column", Anchor::BottomLeft(600, 1000));
        column(*page.column).spacing = 10;
        page.card = &page.column->AddChild("Card");
        column(*page.card, Padding::All(5));
        page.row = &page.card->AddChild("Row");
        page.row->Add<HorizontalLayoutGroup>().childWidth = ChildSize::Fill;
        page.first = &page.row->AddChild("First", Anchor::Centre(100, 80));
        page.first->Add<LayoutElement>().SetPreferredWidth(120);
        page.second = &page.row->AddChild("Second", Anchor::Centre(90, 60));
        page.second->Add<LayoutElement>().SetPreferredWidth(200).SetEnabled(false);
        page.box = &page.row->AddChild("Box", Anchor::Centre(80, 10));
        page.box->Add<VerticalLayoutGroup>().childHeight = ChildSize::Preferred;
        page.box->Add<SizeToContent>().SetEnabled(false);
        page.box->AddChild("Filling", Anchor::Centre(50, 10)).Add<LayoutElement>().SetPreferredHeight(140);
        page.text = &page.card->AddChild("Words").Add<Text>("Short");
        page.spare = &page.card->AddChild("Spare", Anchor::Centre(100, 10));
        column(*page.spare).SetEnabled(false);
        page.spare->AddChild("Filling", Anchor::Centre(50, 10)).Add<LayoutElement>().SetPreferredHeight(30);
        page.other = &page.column->AddChild("Other");
        page.other->Add<LayoutElement>().SetPreferredHeight(50);
        page.outside = &parent.AddChild("Outside", Anchor::Centre(70, 70));
        return page;
    }

    static void ExpectSameRects(const Node& laidOut, const Node& anew) {
        ASSERT_EQ(laidOut.ChildCount(), anew.ChildCount()) << laidOut.Path();
        EXPECT_EQ(laidOut.WorldRect(), anew.WorldRect()) << laidOut.Path();
        for (int index = 0; index < laidOut.ChildCount(); ++index)
            ExpectSameRects(laidOut.Child(index), anew.Child(index));
    }
};

// Each change is made to two pages laid out alike, both are laid out at the end of the frame, and one of them again
// as if nothing were kept. An unrelated change elsewhere in the column has the page laid out in any case.
TEST_F(KeptLayoutTest, WhatChangesBelowAKeptNodeIsLaidOutAsItWouldBeAnew) {
    const std::vector<std::pair<std::string, std::function<void(Page&)>>> changes{
        {"an element's size", [](Page& page) { page.first->Get<LayoutElement>()->SetPreferredWidth(250); }},
        {"an element switched off", [](Page& page) { page.first->Get<LayoutElement>()->SetEnabled(false); }},
        {"an element switched on", [](Page& page) { page.second->Get<LayoutElement>()->SetEnabled(true); }},
        {"an element ignored", [](Page& page) { page.first->Get<LayoutElement>()->SetIgnored(); }},
        {"an element destroyed", [](Page& page) { page.first->Get<LayoutElement>()->DestroyComponent(); }},
        {"an element added", [](Page& page) { page.box->Add<LayoutElement>().SetPreferredWidth(30); }},
        {"a group switched on", [](Page& page) { page.spare->Get<VerticalLayoutGroup>()->SetEnabled(true); }},
        {"a group's fields",
         [](Page& page) {
             page.row->Get<HorizontalLayoutGroup>()->spacing = 30;
             Layout::MarkDirty(*page.row);
         }},
        {"a fitter switched on", [](Page& page) { page.box->Get<SizeToContent>()->SetEnabled(true); }},
        {"a text changed", [](Page& page) { page.text->SetText("A sentence that is much too long for one line"); }},
        {"a child added", [](Page& page) { page.row->AddChild("New", Anchor::Centre(70, 200)); }},
        {"a child hidden", [](Page& page) { page.second->SetActive(false); }},
        {"a child destroyed", [](Page& page) { page.first->Destroy(); }},
        {"a child moved to the end", [](Page& page) { page.first->SetAsLastSibling(); }},
        {"a child moved in", [](Page& page) { page.outside->SetParent(*page.row); }},
        {"a child moved out", [](Page& page) { page.second->SetParent(*page.outside); }},
        {"a child resized", [](Page& page) { page.second->SetHeight(300); }},
        {"a group resized", [](Page& page) { page.row->SetWidth(200); }},
        {"a hidden card changed",
         [](Page& page) {
             page.card->SetActive(false);
             page.first->Get<LayoutElement>()->SetPreferredWidth(250);
             page.card->SetActive(true);
         }},
        // No mark reaches the page for this, but its node's parts are read again when its row is arranged.
        {"a text added beside a change",
         [](Page& page) {
             page.second->Add<Text>("Words");
             page.first->Get<LayoutElement>()->SetPreferredWidth(110);
         }},
    };

    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Node& kept = root.AddChild("Kept");
        Node& anew = root.AddChild("Anew");
        Page laidOut = Build(kept);
        Page fresh = Build(anew);
        // The first pass measures nodes before they have their sizes, and the next one again at those sizes.
        for (float height : {50.f, 55.f}) {
            for (Page* page : {&laidOut, &fresh})
                page->other->Get<LayoutElement>()->SetPreferredHeight(height);
            app.Step();
        }
        for (Page* page : {&laidOut, &fresh}) {
            change(*page);
            page->other->Get<LayoutElement>()->SetPreferredHeight(60);
        }
        app.Step();
        // Laying out at once keeps nothing: what it moves was not where it belongs.
        Layout::RebuildNow(*fresh.column);
        ExpectSameRects(kept, anew);

        kept.DestroyImmediately();
        anew.DestroyImmediately();
    }
}

// What holds is neither measured nor arranged again: not when something beside it changes, nor when its page is
// hidden and shown. Laying out at once trusts nothing kept.
TEST_F(KeptLayoutTest, WhatHoldsIsNotMeasuredAgain) {
    struct Counted : Component, ILayoutElement {
        LayoutSizes Measure(Axis axis) const override {
            ++measured;
            return axis == Axis::Horizontal ? LayoutSizes{.preferred = 100} : LayoutSizes{.preferred = 40};
        }
        ILayoutElement* AsLayoutElement() override { return this; }
        mutable int measured = 0;
    };

    Node& page = root.AddChild("Page");
    const Page parts = Build(page);
    const Counted& counted = parts.row->AddChild("Counted", Anchor::Centre(10, 10)).Add<Counted>();
    app.Step();
    // The first pass measures it before it has its size, and the next one again at that size.
    parts.other->Get<LayoutElement>()->SetPreferredHeight(70);
    app.Step();
    const int once = counted.measured;
    ASSERT_GT(once, 0);
    const Rect placed = counted.GetNode().WorldRect();

    parts.other->Get<LayoutElement>()->SetPreferredHeight(90);
    page.SetActive(false);
    page.SetActive(true);
    app.Step();
    EXPECT_EQ(counted.measured, once);
    EXPECT_EQ(counted.GetNode().WorldRect(), placed);
    EXPECT_EQ(parts.other->Size().y, 90.f) << "what changed beside it is laid out";

    Layout::RebuildNow(*parts.column);
    EXPECT_GT(counted.measured, once);
    EXPECT_EQ(counted.GetNode().WorldRect(), placed);
}
