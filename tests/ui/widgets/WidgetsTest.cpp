/*
 * Exercises the small shared widgets (bars, tabs, pagers, scrolling, dragging, graying, badges,
 * buttons and safe areas) on a bare scene without the game. The structs at the top are minimal
 * implementations of the abstract widgets: they record what they are told or decide by a node's
 * name. Most tests touch the screen through Playtest::Hands and let the app run for a while, so
 * that layouts and animations settle before the checks.
 */
#include "engine/scene/Screen.h"
#include "playtest/hands/Hands.h"
#include "support/engine/AppTest.h"
#include "ui/widgets/DraggableItem.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/ScrollRectExtensions.h"
#include "ui/widgets/SelfDrag.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/BttnClickAnimation.h"
#include "ui/widgets/screen/SafeArea.h"

namespace Kestrun {
namespace {

using testing::ElementsAre;

struct CountingTabs final : TabController {
    void OnTabSelected(Tab&, bool byUser) override { selections.push_back(byUser); }
    // One entry for each report, true when a touch made the choice. The length therefore also
    // shows that no report came twice.
    std::vector<bool> selections;
};

struct Pages final : InteractableList {
    int GetCurrentObjectIndex() const override { return index; }
    int GetObjectCount() const override { return count; }
    // Changing count from outside tells no one, so a pager already built needs OnListChanged to be
    // raised.
    void ShowObject(int value) override { index = value; }
    int index = 0;
    int count = 3;
};

struct Token final : DraggableItem {
    bool DragAllowedToBegin(const PointerEvent&) override { return movable; }
    bool IsBlockedBy(Node& target) override { return target.Name() == "Wall"; }
    bool ItemValid(Node& target) override { return target.Name() == "Slot"; }
    void OnDropSuccess(Node&) override { Dropped("hit"); }
    void OnDropFail() override { Dropped("miss"); }
    // The item goes home after a miss as well as a hit, so one token can be dragged several times
    // in a test.
    void Dropped(const char* result) {
        drops.emplace_back(result);
        ResetToOrigin();
    }
    bool movable = true;
    std::vector<std::string> drops;
};

class WidgetsTest : public AppTest {
protected:
    // A pointer finds only nodes with a raycast target, so one is added to each node that is to be
    // touched or dropped on.
    static Node& Touchable(Node& parent, std::string name, const Anchor& place) {
        return parent.AddChild(std::move(name), place).Add<RaycastTarget>().GetNode();
    }

    Playtest::Hands hands;
};

TEST_F(WidgetsTest, ABarPreviewsAChangeInItsSecondaryFill) {
    struct Case {
        int current, max, change;
        const char* text;
        float main, secondary;
    };
    auto& bar = Instantiate([](Node& parent) -> Bar& { return Widgets::BuildBar(parent, "Bar"); }, root);
    bool previewing = false;
    bar.onShowChange.AddListener([&] { previewing = true; });
    bar.onHideChange.AddListener([&] { previewing = false; });

    // The main fill shows the smaller of the values before and after the change, and the secondary
    // the larger: 10 - 5 of 20 gives 0.25 and 0.5, 18 + 5 gives 0.9 and a full 1. The text is not
    // clamped and may read 23 or -2, while the fills stay between 0 and 1. Without a change the
    // secondary stands 0.01 ahead, and a maximum of 0 gives empty fills.
    for (const Case& each : {Case{10, 20, -5, "5 / 20", 0.25f, 0.5f}, Case{18, 20, 5, "23 / 20", 0.9f, 1.f},
                             Case{3, 20, -5, "-2 / 20", 0.f, 0.15f}, Case{10, 20, 0, "10 / 20", 0.5f, 0.51f},
                             Case{0, 0, 0, "0 / 0", 0.f, 0.f}}) {
        SCOPED_TRACE(each.text);
        bar.Set(each.current, each.max, each.change);
        // Gives moving fills the time to arrive before they are read.
        app.RunFor(1);
        EXPECT_EQ(bar.valueText->GetText(), each.text);
        EXPECT_FLOAT_EQ(bar.barFill->FillAmount(), each.main);
        EXPECT_FLOAT_EQ(bar.secondaryBarFill->FillAmount(), each.secondary);
        EXPECT_EQ(previewing, each.change != 0);
    }
}

TEST_F(WidgetsTest, TabsReportEachNewSelectionAndADisabledOneIgnoresTouches) {
    Node& row = Kit::Row(root, 10, Anchor::Centre(900, 100));
    auto& tabs = row.Add<CountingTabs>();
    auto& first = Widgets::BuildTab(row, "First", tabs, {});
    auto& second = Widgets::BuildTab(row, "Second", tabs, {});
    tabs.SelectFirst(false);
    second.Disable();
    app.RunFor(0.1);
    // The first tab is already selected and the second is disabled, so neither touch adds a report
    // to the one from SelectFirst.
    hands.Tap("First");
    hands.Tap("Second");
    EXPECT_THAT(tabs.selections, ElementsAre(false));

    second.Enable();
    hands.Tap("Second");
    EXPECT_THAT(tabs.selections, ElementsAre(false, true));
    EXPECT_FALSE(first.highlight->IsActiveSelf());
    EXPECT_TRUE(second.highlight->IsActiveSelf());
}

TEST_F(WidgetsTest, APagerStopsOrWrapsAtItsEndsAndLeavesASinglePageItsWayOut) {
    auto& pages = root.Add<Pages>();
    auto& pager = Instantiate(Widgets::BuildPager, root, pages, [] {}, Kit::Place());
    app.RunFor(0.1);
    // Without looping, the first page has nothing before it and the index stays at 0.
    hands.Tap("Previous");
    EXPECT_EQ(pages.index, 0);

    pager.loop = true;
    // The pager takes up the new loop setting when the list reports a change.
    pages.OnListChanged().Raise();
    // From index 0 this wraps to index 2, shown as 3 / 3 because the counter starts at one. A
    // looping list has no end, so Done stays away even here.
    hands.Tap("Previous");
    EXPECT_EQ(hands.TextOf("Counter"), "3 / 3");
    EXPECT_FALSE(hands.Sees("Done"));
    hands.Tap("Next");
    EXPECT_EQ(pages.index, 0);

    // The old pager has to go first, as the checks look for buttons by name and would otherwise
    // find two sets.
    pager.GetNode().Destroy();
    pages.count = 1;
    Instantiate(Widgets::BuildPager, root, pages, [] {}, Kit::Place());
    app.RunFor(0.1);
    EXPECT_TRUE(hands.Sees("Done"));
    EXPECT_FALSE(hands.Sees("Next"));
}

TEST_F(WidgetsTest, ScrollingCentresATargetAsFarAsTheContentAllowsOnEitherAxis) {
    for (const auto build : {Kit::ScrollColumn, Kit::ScrollRow}) {
        const auto scroll = build(root, "List", 0, Anchor::Centre(500, 500));
        // Twenty boxes of 100 make 2000 in a view of 500. Box 9 has its centre at 950 and needs a
        // scroll of 700, within the possible 1500, so it can reach the middle.
        for (int item = 0; item < 20; ++item)
            Kit::Box(scroll.content, "Item", Kit::Size(100, 100));

        ScrollRectExtensions::ScrollTo(scroll.view, scroll.content.Child(9), true);
        app.RunFor(0.6);
        EXPECT_NEAR(glm::distance(scroll.content.Child(9).WorldRect().Centre(), Screen::Size() / 2.f), 0.f, 0.1f);

        // The last argument turns the animation off, and the position is checked without a frame
        // in between. The first box cannot be centred, so the list stops at its start.
        ScrollRectExtensions::ScrollTo(scroll.view, scroll.content.Child(0), false);
        EXPECT_NEAR(glm::length(scroll.content.AnchoredPosition()), 0.f, 0.1f);
    }
}

TEST_F(WidgetsTest, ADropFindsTheFirstTargetThatNothingBlocksAndTheItemGoesBack) {
    Node& slot = Touchable(root, "Slot", Anchor::Top(200, 200));
    Node& tray = root.AddChild("Tray");
    auto& token = Touchable(tray, "Token", Anchor::Centre(100, 100)).Add<Token>();
    tray.AddChild("Neighbour");
    token.draggingCanvas = root;
    token.detectionsSettings = {{}};

    hands.Drag("Token", "Slot");
    // The wall covers the slot and blocks the drop, so the slot beneath it does not count.
    Touchable(root, "Wall", Anchor::Top(200, 200));
    hands.Drag("Token", "Wall");
    // A second way of detection is tried when the first one ends at a wall. It returns the slot
    // wherever the pointer is, which turns the same drag into a hit.
    token.detectionsSettings.push_back({[&slot](Vec2) { return std::vector{&slot}; }});
    hands.Drag("Token", "Wall");

    EXPECT_THAT(token.drops, ElementsAre("hit", "miss", "hit"));
    // The token was dragged on another canvas and has to come back to its old parent and to its
    // old place ahead of Neighbour.
    EXPECT_EQ(&tray.Child(0), &token.GetNode());
    EXPECT_EQ(token.GetNode().Position(), Screen::Size() / 2.f);
}

TEST_F(WidgetsTest, ARefusedDragScrollsTheListAroundTheItemOrDoesNothing) {
    const auto scroll = Kit::ScrollArea(root, "List", Axis::Vertical, Anchor::Top(500, 500));
    scroll.content.SetHeight(2000);
    // Inside the list the refused drag is handed on and moves the content. Directly under the root
    // there is nothing to scroll.
    for (Node* parent : {&scroll.content, &root}) {
        auto& token = Touchable(*parent, "Token", Anchor::Top(100, 100).At(0, -350)).Add<Token>();
        token.movable = false;
        // The node itself is passed, since in the second round two nodes are named Token.
        hands.Drag(token.GetNode(), token.GetNode().Position() + Vec2(0, 200));
        // The position is relative to the parent, so it stays the same in the list too, where the
        // content carries the token along.
        EXPECT_EQ(token.GetNode().AnchoredPosition(), Vec2(0, -350));
        EXPECT_TRUE(token.drops.empty());
    }
    EXPECT_GT(scroll.content.AnchoredPosition().y, 100.f);
}

TEST_F(WidgetsTest, AFreelyDraggedNodeStaysInsideItsParent) {
    Node& node = Touchable(root.AddChild("Room", Anchor::BottomLeft(400, 400)), "Panel", Anchor::Centre(100, 100));
    node.Add<SelfDrag>();
    hands.Drag("Panel", Vec2(900, 250));
    // The panel is 100 wide in a room of 400, so its centre can go from 50 to 350. The 900 is held
    // at 350, and 250 is within the range.
    EXPECT_EQ(node.Position(), Vec2(350, 250));
}

TEST_F(WidgetsTest, GrayingIsUndoneAlsoOnANodeThatWasNeverActive) {
    // Switched off before the parts are added, so nothing that runs on activation can have noted
    // the original colour.
    root.SetActive(false);
    auto& image = root.Add<Image>(Theme::Gold);
    auto& grayable = root.Add<GrayableGraphic>();
    grayable.SetGrayedOut(true, Theme::Faint);
    EXPECT_TRUE(image.IsGray());
    EXPECT_EQ(image.GetColor(), Theme::Faint);
    grayable.SetGrayedOut(false, Theme::Faint);
    EXPECT_FALSE(image.IsGray());
    EXPECT_EQ(image.GetColor(), Theme::Gold);
}

TEST_F(WidgetsTest, AButtonGraysWhatIsShownAtAndBelowIt) {
    Node& node = root.AddChild("Button");
    auto& button = node.Add<Button>();
    const auto grayable = [](Node& at) -> Image& {
        auto& image = at.Add<Image>(Theme::Gold);
        at.Add<GrayableGraphic>();
        return image;
    };
    Image& plate = grayable(node);
    // Face has no grayable of its own, so the search has to go on below such a node.
    Image& label = grayable(node.AddChild("Face").AddChild("Label"));
    Node& hidden = node.AddChild("Hidden");
    Image& unseen = grayable(hidden);
    // What is hidden is passed over and keeps its colour.
    hidden.SetActive(false);

    SetButtonInteractable(button, false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(plate.IsGray());
    EXPECT_TRUE(label.IsGray());
    EXPECT_FALSE(unseen.IsGray());

    SetButtonInteractable(button, true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(plate.IsGray());
    EXPECT_FALSE(label.IsGray());
}

TEST_F(WidgetsTest, ABadgePulsesEachTimeThatItIsShownAndRestsWhenHidden) {
    auto& badge = Widgets::BuildPulsingBadge(root);
    badge.Deactivate();
    // The second round shows that hiding leaves the badge ready to pulse again from its normal
    // size.
    for (int showing = 0; showing < 2; ++showing) {
        badge.ActivateIn();
        app.RunFor(1.5);
        EXPECT_NEAR(badge.GetNode().Scale().x, badge.maxScaleMultiplier.x, 0.01f);
        badge.Deactivate();
        app.RunFor(0.3);
        EXPECT_EQ(badge.GetNode().Scale(), Vec2(1.f));
    }
}

TEST_F(WidgetsTest, APressedButtonSpringsBackWhenTheFingerLeavesItAlsoWhilePaused) {
    Node& node = Touchable(root, "Button", Anchor::Centre(200, 200));
    node.Add<Button>();
    node.Add<BttnClickAnimation>();
    // Game time stands still, so the spring has to run on unscaled time to get anywhere.
    Time::SetScale(0.f);
    hands.Press("Button");
    hands.Wait(0.5);
    EXPECT_FLOAT_EQ(node.Scale().x, 0.9f);
    // The finger is still down here. Leaving the button is enough to release it.
    hands.MoveTo(Vec2(10, 10));
    hands.Wait(0.5);
    EXPECT_FLOAT_EQ(node.Scale().x, 1.f);
}

TEST_F(WidgetsTest, SafeAreasKeepClearOfMostOfTheNotch) {
    Screen::SetHeight(2340);
    Screen::SetUnsafeInsets(120, 0);
    const Rect safe = Widgets::BuildSafeArea(root).WorldRect();
    // Of the 120 at the top, 84 are kept clear, which is 70 percent.
    EXPECT_NEAR(safe.max.y, 2340 - 84, 0.01f);
    EXPECT_NEAR(safe.min.y, 0, 0.01f);

    const Node& panel = root.AddChild("Top", Anchor::TopBand(100).At(0, 30)).Add<SafeArea_TopPanel>().GetNode();
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, 0);
    // The band is 100 high and was moved up by 30. It comes back to 0 and grows by the 84 for the
    // notch less those 30: 100 + 84 - 30 = 154.
    EXPECT_FLOAT_EQ(panel.Size().y, 154);
}

} // namespace
} // namespace Kestrun
