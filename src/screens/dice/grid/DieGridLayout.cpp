/*
 * Builds the upgrade grid and the panel that describes its focused side. BuildDieUpgradeGrid makes
 * no rows itself but hands BuildTierRow to the grid as the template for them. A row is a level tag
 * on the left and a cell for each face, and a cell is built from back to front: the line, the
 * face, then the number and the buy button. The builders only place the parts and store them in
 * their components, which choose later what is shown.
 */
#include "screens/dice/grid/DieGridLayout.h"

#include "battle_view/tooltips/DescriptionLayouts.h"
#include "content/assets/AssetsDice.h"
#include "screens/dice/sides/DieSideLayout.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

// The face takes the stretch from 26 to 146 of a row's 264, and the 118 below it are for the
// number and the buy button.
constexpr float RowHeight = 264.f;
constexpr float LabelWidth = 108.f;
constexpr float FaceSize = 120.f;
constexpr float FaceTop = 26.f;
constexpr float LineWidth = 14.f;
constexpr Color Locked = Theme::Ink.WithAlpha(0.72f);

Image& Plate(Node& parent, std::string name, Color color, const Anchor& place) {
    Image& plate = Kit::Icon(parent, std::move(name), Sprite("ui/rounded"), place);
    plate.SetColor(color);
    return plate;
}

Image& Stroke(Node& parent, std::string name, Color color, const Anchor& place) {
    auto& stroke = parent.AddChild(std::move(name), place).Add<Image>(color);
    // A line reaches down into the next row, where it must not catch taps meant for what lies
    // there.
    stroke.SetHitTarget(false);
    return stroke;
}

std::vector<Color> DieTypeColors() {
    std::vector<Color> colors;
    for (int type = static_cast<int>(DieType::Hero); type <= static_cast<int>(DieType::Type_5); ++type) {
        const auto* art = AssetsDice::Instance().GetDieAsset(static_cast<DieType>(type));
        // A type without art still gets an entry, because DieGridSide::SetLine finds the colour by
        // the type's number and a gap would shift all that follow.
        colors.push_back(art ? art->dieBodyColor : Theme::Gold);
    }
    return colors;
}

/// From behind the cell's face down to the top of the face below.
void BuildLine(Node& node, DieGridSide& cell) {
    cell.lineActive = DieTypeColors();
    cell.lineInactive = Theme::Faint;
    // Faces start 26 below the top of their row, so a line that starts there and is one row high
    // ends 26 into the next row, at the top of its face. This holds only while the rows have the
    // same height and no gaps between them.
    cell.lineGroup =
        Stroke(node, "Line", Color::Hex(0x4A4168), Anchor::Top(LineWidth, RowHeight).At(0, -FaceTop)).GetNode();
    cell.lineFill = Stroke(*cell.lineGroup, "Fill", cell.lineInactive, Anchor::Stretch());
    // Lower tiers are further down, so the line grows from the older side up to this one.
    cell.lineFill->SetFillOrigin(FillOrigin::Bottom);
}

void BuildFace(Node& node, DieGridSide& cell) {
    Node& face = node.AddChild("Face", Anchor::Top(FaceSize, FaceSize).At(0, -FaceTop).Pivot(0.5f, 0.5f));
    cell.dieGroup = face;
    cell.detailsButton = Kit::Tappable(face, [&cell] { cell.SeeDetails(); });

    // Added before the tile, which covers the middle and leaves the edges to be seen: the outline
    // is 120 + 2 * 7 = 134 wide and the glow 120 + 2 * 56 = 232.
    Node& focus = face.AddChild("Focus");
    Kit::Glow(focus, "Glow", Theme::Gold, Anchor::Stretch(-56));
    Plate(focus, "Outline", Theme::Gold, Anchor::Stretch(-7));
    cell.focusGroup = focus;

    cell.sideView = BuildDieSideView(face, "Tile", FaceSize);
    cell.oldGroup = Plate(face, "Replaced", Theme::Ink.WithAlpha(0.6f), Anchor::Stretch()).GetNode();
}

DieGridSide& BuildCell(Node& row, int index) {
    // The cells share the row by anchors and so follow its width: with six faces, index 2 spans
    // from 2/6 to 3/6.
    const Vec2 share(1.f / Die::FaceCount, 1.f);
    const Vec2 corner(share.x * static_cast<float>(index), 0.f);
    Node& node = row.AddChild(fmt::format("Side{}", index + 1), Anchor::Between(corner, corner + share));
    auto& cell = node.Add<DieGridSide>();
    BuildLine(node, cell);
    BuildFace(node, cell);

    const auto number = Kit::Pill(node, "Number", {}, Theme::Tone::Night, Anchor::Bottom(132, 56).At(0, 34));
    cell.numberGroup = number.node;
    cell.numberLabel = number.label;

    // The width is bound by the cell's: in a grid 1000 wide a cell has (1000 - 108 - 4) / 6 = 148,
    // so a button of 146 just fits.
    const auto buy =
        Kit::PriceButton(node, "Buy", [&cell] { cell.TryBuy(); }, Anchor::Bottom(146, Theme::MinTouchSize).At(0, 14));
    buy.content.SetSizeDelta(buy.content.SizeDelta() + Vec2(20, 0));
    buy.label.SetFontSize(34);
    cell.buyGroup = buy.node;
    cell.buyButton = WithUpgradeSound(buy.button);
    cell.buyLabel = buy.label;
    return cell;
}

DieGridTier& BuildTierRow(Node& column) {
    Node& node = Kit::Box(column, "Tier", Kit::Size(Kit::Fill, RowHeight));
    auto& row = node.Add<DieGridTier>();

    // The rows touch, so 4 off the top and the bottom of each leaves 8 between neighbouring bands.
    const Anchor band = Anchor::Stretch().Inset(LabelWidth, 4, 0, 4);
    Plate(node, "Band", Theme::Arcane.WithAlpha(0.2f), band);
    row.lockedBg = Plate(node, "Locked", Locked, band);

    Node& tag = Kit::Icon(node, "Level", Kit::SpriteOf(Kit::Toned::Tile, Theme::Tone::Blue),
                          Anchor::LeftBand(LabelWidth).Inset(0, 4, 6, 4))
                    .GetNode();
    row.lockedTierBg = Plate(tag, "Locked", Locked, Anchor::Stretch());
    // It has the height and the offset of a face and so stands beside the faces, though 4 lower,
    // as the tag itself starts 4 below the row's top.
    row.tierLabel = Kit::Label(tag, "Label", Theme::Strong.Sized(34), Anchor::TopBand(FaceSize).At(0, -FaceTop));
    row.lockIcon = Kit::Icon(tag, "Lock", Sprite("icons/lock"), Anchor::Bottom(76, 76).At(0, 40).Pivot(0.5f, 0.5f));

    // Added after the plates, so the plate that darkens a locked tier lies behind its cells and
    // does not dim them.
    Node& cells = node.AddChild("Sides", Anchor::Stretch().Inset(LabelWidth, 0, 4, 0));
    for (int index = 0; auto& cell : row.dieSideViews)
        cell = BuildCell(cells, index++);
    return row;
}

Node& BuildDetailsPlaceholder(Node& panel) {
    Node& row = Kit::Box(panel, "Placeholder", Anchor::Stretch().Inset(80, Theme::Gap));
    Kit::AsRow(row, Theme::Inset);
    Kit::Icon(row, "Icon", Sprite("icons/search"), Kit::Size(130, 130));
    Kit::Label(row, "Advice", "dice_pick_side", Theme::Body.Tinted(Theme::Muted).Left(),
               Kit::Size(Kit::Fill, Kit::Fit));
    return row;
}

} // namespace

WindowDieUpgradeGrid& BuildDieUpgradeGrid(Node& column) {
    // Higher rows come later, so their lines are drawn over the bands below.
    column.Get<LinearLayoutGroup>()->reversed = true;
    auto& grid = column.Add<WindowDieUpgradeGrid>();
    grid.dieTierParent = column;
    grid.dieTierPrefab = BuildTierRow;
    return grid;
}

DieGridDetails& BuildDieGridDetails(Node& parent, const Anchor& place) {
    // The tile has an inset on either side, and the text begins after the second.
    constexpr float TextLeft = Theme::TileSize + 2 * Theme::Inset;
    constexpr float HeadHeight = 56.f;

    Node& panel = Kit::Panel(parent, "Details", place);
    auto& details = panel.Add<DieGridDetails>();
    details.placeholder = BuildDetailsPlaceholder(panel);
    Node& content = panel.AddChild("Side");
    details.content = content;

    Node& face =
        content.AddChild("Face", Anchor::TopLeft(Theme::TileSize, Theme::TileSize).At(Theme::Inset, -Theme::Inset));
    details.dieSideView = BuildDieSideButton(face, "Tile", Theme::TileSize);
    details.numberLabel =
        Kit::Label(content, "Number", Theme::Strong.Tinted(Theme::Muted), Anchor::BottomLeft(TextLeft, 56).At(0, 26));

    Node& head = content.AddChild("Head", Anchor::TopBand(HeadHeight).Inset(TextLeft, 0, Theme::Inset, 0).At(0, -18));
    details.tierLabel = Kit::Label(head, "Level", Theme::Strong.Tinted(Theme::Gold).Left(), Anchor::LeftBand(300));

    // The head ends at 18 + 56 = 74 from the top and the text starts at 78, so scrolled lines do
    // not run into it.
    const auto text =
        Kit::ScrollColumn(content, "Text", 0, Anchor::Stretch().Inset(TextLeft, HeadHeight + 22, Theme::Inset, 22));
    details.descriptionScroll = text.view;
    details.dieSideDescription = BuildDieSideDescription(text.content, "Description");
    // The cost belongs to the description but is placed in the head, outside the scrolled column,
    // so it stays in sight however far the text is scrolled.
    details.dieSideDescription->costText = Kit::Label(head, "Stamina", Theme::Strong.Right(), Anchor::RightBand(300));
    return details;
}

} // namespace Kestrun
