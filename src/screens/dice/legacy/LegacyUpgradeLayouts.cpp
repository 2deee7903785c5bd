/*
 * Builds two older views of a die's upgrades, a tree and a table, each as a hidden panel with a
 * scrolling list. Neither gets its rows here: the windows receive builder functions as templates
 * and can make as many rows and branches as a die needs. Each row builder wires its buttons to the
 * component that it has just added.
 */
#include "screens/dice/legacy/LegacyUpgradeLayouts.h"

#include "battle_view/tooltips/DescriptionLayouts.h"
#include "screens/dice/sides/DieSideLayout.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

constexpr float TreeRowHeight = 310.f;
constexpr float TreeRowGap = 56.f;
constexpr float CellWidth = 200.f;
constexpr float FaceSize = 140.f;
constexpr float BranchWidth = 12.f;

/// Hides the root, and fills it with a scrolling column that grows upward.
Kit::ScrollParts BuildList(Node& root, float gap) {
    // The panel stays out of sight until something activates it.
    root.SetActive(false);
    const auto list = Kit::ScrollColumn(root, "Tiers", gap, Anchor::Stretch(Theme::Gap));
    // Puts the first child at the bottom, so rows added from the lowest tier up climb the screen.
    list.content.Get<LinearLayoutGroup>()->reversed = true;
    return list;
}

TreeDieSide& BuildTreeCell(Node& row) {
    Node& node = Kit::Box(row, "Side", Kit::Size(CellWidth, Fill));
    auto& cell = node.Add<TreeDieSide>();
    cell.sideNumber = Kit::Label(node, "Number", Theme::Small.Tinted(Theme::Muted), Anchor::TopBand(44).At(0, -8));
    // The number band ends at 8 + 44 = 52, and the face starts just below it at 56.
    Node& face = node.AddChild("Face", Anchor::Top(FaceSize, FaceSize).At(0, -56));
    cell.sideView = BuildDieSideButton(face, "Tile", FaceSize);
    cell.lockIcon = Kit::Icon(face, "Lock", Sprite("icons/lock"), Anchor::TopLeft(56, 56).At(-14, 10)).GetNode();

    const auto buy =
        Kit::PriceButton(node, "Buy", [&cell] { cell.Click(); }, Anchor::Bottom(186, Theme::MinTouchSize).At(0, 12));
    // The icon is added after the label, so it has to be moved to the front to stand before the
    // price.
    Kit::Icon(buy.content, "Currency", Sprite("currency/xp"), Kit::Size(48, 48)).GetNode().SetAsFirstSibling();
    buy.label.SetFontSize(Theme::Strong.size);
    cell.buyBtn = WithUpgradeSound(buy.button);
    cell.buyBtnText = buy.label;
    return cell;
}

DieTreeTier& BuildTreeRow(Node& column) {
    Node& node = Kit::Well(column, "Tier", Kit::Size(Fill, TreeRowHeight));
    auto& row = node.Add<DieTreeTier>();
    row.tierInfoText = Kit::Label(node, "Level", Theme::Number.Tinted(Theme::Gold), Anchor::LeftBand(190));
    row.lockedTierBg = Kit::Icon(node, "Locked", Sprite("icons/lock"), Anchor::Right(96, 96).At(-48, 0)).GetNode();
    Node& cells = Kit::Row(node, 0, Anchor::Stretch());
    // One cell for each face is the most that a tier can need. The row later hides those it does
    // not use.
    for (int face = 0; face < Die::FaceCount; ++face)
        row.dieSideViewList.emplace_back(BuildTreeCell(cells));
    return row;
}

/// Rises across the gap between two rows, from one cell or two to one or two.
Template<Node> Branch(int cellsBelow, int cellsAbove) {
    // The counts are captured by value because the builder runs after Branch has returned.
    return [=](Node& parent) -> Node& {
        // One cell plus one stroke wide, 212, so that two stems within its edges are 200 apart
        // from centre to centre, like two neighbouring cells. Its height is the gap between rows.
        Node& branch = parent.AddChild("Branch", Anchor::Centre(CellWidth + BranchWidth, TreeRowGap));
        const auto stroke = [&branch](const Anchor& place) {
            // Branches are only drawn, and must not take presses meant for the cells.
            branch.AddChild("Stroke", place).Add<Image>(Theme::Gold).SetHitTarget(false);
        };
        const auto stems = [&stroke](int count, float end) {
            // A single stem stands in the middle and a pair at the two sides. Each covers half the
            // gap, 28 of 56, so the lower and upper stems meet halfway.
            for (const float x : count == 1 ? std::vector{0.5f} : std::vector{0.f, 1.f})
                stroke(Anchor::Point({x, end}, BranchWidth, TreeRowGap / 2));
        };
        stems(cellsBelow, 0.f);
        stems(cellsAbove, 1.f);
        // With two cells above, the bar at half height joins all the stems. From one cell to one,
        // the two stems already form a straight line.
        if (cellsAbove > 1)
            stroke(Anchor::MiddleBand(BranchWidth));
        return branch;
    };
}

DieUpgradeRow& BuildTableRow(Node& column) {
    constexpr float PriceWidth = 190.f;
    Node& node = Kit::Box(column, "Tier", Kit::Size(Fill, Fit));
    Kit::AsRow(node, Theme::SmallGap);
    auto& row = node.Add<DieUpgradeRow>();
    row.dieSideDescription = BuildExtendedDieSideDescription(node, "Side");

    // The fixed width keeps the prices of all rows in line, whatever their texts.
    Node& price = Kit::Column(node, Theme::SmallGap, Kit::Size(PriceWidth, Fit));
    row.rowDescription = Kit::Label(price, "Level", Theme::Number.Tinted(Theme::Gold));
    row.boughtIcon = Kit::Icon(price, "Bought", Sprite("icons/tick")).GetNode();
    // The press only opens the confirmation; the row pays after the answer.
    const auto buy =
        Kit::PriceButton(price, "Buy", [&row] { row.ShowUpgradePopup(); }, Kit::Size(PriceWidth, Theme::ControlHeight));
    Kit::Icon(buy.content, "Currency", Sprite("currency/soft"), Kit::Size(48, 48)).GetNode().SetAsFirstSibling();
    buy.label.SetFontSize(Theme::Strong.size);
    row.buyBtn = buy.button;
    row.upgradePrice = buy.label;
    return row;
}

} // namespace

WindowDieUpgradeTree& BuildDieUpgradeTree(Node& parent) {
    Node& root = Kit::Panel(parent, "UpgradeTree", Anchor::Stretch());
    const auto list = BuildList(root, TreeRowGap);
    auto& tree = root.Add<WindowDieUpgradeTree>();
    tree.scrollRect = list.view;
    tree.connectionsParent = Kit::Overlay(list.content, "Branches");
    tree.dieTreeTierTemplate = BuildTreeRow;
    // Three shapes are offered: one cell to one, one to two, and two to two. The numbers give the
    // cells below first, then those above.
    tree.oneToOneSegmentPrefab = Branch(1, 1);
    tree.oneToTwoSegmentPrefab = Branch(1, 2);
    tree.twoToTwoSegmentPrefab = Branch(2, 2);
    return tree;
}

WindowDieUpgradeTable& BuildDieUpgradeTable(Node& parent) {
    Node& root = Kit::Panel(parent, "UpgradeTable", Anchor::Stretch());
    const auto list = BuildList(root, Theme::Gap);
    auto& table = root.Add<WindowDieUpgradeTable>();
    table.scrollRect = list.view;
    // The table has one row design and no branches, so its rows need only the normal gap and not
    // the tree's 56.
    table.dieUpgradeRowTemplate = BuildTableRow;
    return table;
}

} // namespace Kestrun
