/*
 * Builds the node tree of the die window and of the plain list of a die's six sides, and hands the
 * parts to the components that drive them. The window is stacked from fixed bands: overview,
 * details, a scrolling grid that takes the remaining height, and a foot with the buttons. The
 * builders only create and connect; the texts and states that depend on a die are set later, when
 * the window opens.
 */
#include "screens/dice/info/DieInfoLayout.h"

#include "battle_view/tooltips/DescriptionLayouts.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "screens/dice/grid/DieGridLayout.h"
#include "screens/dice/sides/DieSideView.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/BackAction.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

constexpr float Edge = 24.f;
constexpr float SectionGap = 16.f;
constexpr float OverviewTop = 84.f;
constexpr float OverviewHeight = 330.f;
// Each band starts where the one above ends, plus a gap: the details at 84 + 330 + 16 = 430, and
// the grid at 430 + 300 + 16 = 746. A change of one height moves everything below it.
constexpr float DetailsTop = OverviewTop + OverviewHeight + SectionGap;
constexpr float DetailsHeight = 300.f;
constexpr float GridTop = DetailsTop + DetailsHeight + SectionGap;
constexpr float FootHeight = 156.f;
constexpr float PictureSize = 236.f;

Image& BuildSpark(Node& parent) {
    Image& spark = Kit::Icon(parent, "Spark", Sprite("dice/spark"), Anchor::Centre(56, 56));
    spark.SetAdditive(true);
    return spark;
}

void BuildLevelAndExperience(Node& column, DieInfoUI& window, DieOverviewPanel& overview) {
    Node& strip = Kit::Box(column, "Standing", Kit::Size(Fill, 76));
    overview.expText =
        Kit::Label(Kit::Icon(strip, "Experience", Sprite("ui/capsule"), Anchor::RightBand(290)).GetNode(), "Amount",
                   Theme::Number, Anchor::Stretch().Inset(Theme::Gap, 0));

    // The pivot is in the middle because the level-up animation scales this box, which should
    // swell evenly and not from its edge.
    const auto level = Kit::Pill(strip, "Level", {}, Theme::Tone::Blue, Anchor::Left(240, 76).Pivot(0.5f, 0.5f));
    level.label.SetFontSize(Theme::Number.size);
    window.lvlBox = level.node;
    window.lvlText = level.label;
}

/// The bar takes the button's room while that is hidden.
void BuildForge(Node& column, DieInfoUI& window, DieOverviewPanel& overview) {
    Node& row = Kit::Row(column, Theme::Gap, Kit::Size(Fill, Theme::ButtonHeight));
    // The bar fills what the row has left, while the button has a fixed width. Hiding the button
    // therefore widens the bar.
    overview.shardsBar = BuildShardsBar(row, Kit::Size(Fill, 60));
    const auto forge =
        Kit::PrimaryButton(
            row, "Forge", "dice_forge", [&window] { window.ActionUpgrade(); }, Kit::Size(290, Theme::ButtonHeight))
            .WithIcon(Sprite("icons/forge"));
    window.upgradeButton = forge.node;
    // The label is handed over apart from the button, since the window switches both on and off.
    window.upgradeLabel = forge.label.GetNode();
}

void BuildOverview(Node& area, DieInfoUI& window) {
    Node& panel = Kit::Panel(area, "Overview", Anchor::TopBand(OverviewHeight).Inset(Edge, 0).At(0, -OverviewTop));
    auto& overview = panel.Add<DieOverviewPanel>();
    window.overviewPanel = overview;
    overview.icon = BuildItemPicture(panel, "Picture", Anchor::BottomLeft(PictureSize, PictureSize).At(28, 34));

    // The left inset of 308 clears the picture, which ends at 28 + 236 = 264. The top inset leaves
    // room for the name ribbon that hangs into the panel.
    Node& column = Kit::Column(panel, 20, Anchor::Stretch().Inset(PictureSize + 72, 66, Theme::Inset, 30));
    BuildLevelAndExperience(column, window, overview);
    BuildForge(column, window, overview);
    window.upgradeShine = Widgets::BuildShine(panel, 1000, true);

    // A child of the area and built after the panel, so that it lies over the panel's top edge. It
    // reaches from 16 to 140 below the top, and the panel begins at 84, which makes an overlap of
    // 56.
    window.nameText = Kit::Ribbon(area, "Name", {}, Theme::Tone::Purple, Anchor::Top(860, 124).At(0, -16)).label;
}

void BuildFoot(Node& area, DieInfoUI& window) {
    Node& foot = Kit::Box(area, "Foot", Anchor::BottomBand(FootHeight).Inset(Edge, 0));
    const auto back =
        Kit::SecondaryButton(
            foot, "Back", "dice_back", [&window] { window.Close(); }, Anchor::Left(320, Theme::ButtonHeight))
            .WithIcon(Sprite("icons/back"));
    window.backBtn = Kit::Silent(back.button);
    // The window is built not to close on the back action itself, so this is what makes the back
    // key work here.
    PressOnBackKey(back.button, &window);
    window.backBtnLock =
        Kit::Icon(back.node, "Lock", Sprite("icons/lock"), Anchor::TopRight(72, 72).At(18, 14)).GetNode();
    // Starts hidden to match a button that can be pressed; SetBackLocked changes the two together.
    window.backBtnLock->SetActive(false);

    const Anchor corner = Anchor::Right(Theme::ButtonHeight, Theme::ButtonHeight);
    Kit::IconButton(foot, "Help", Sprite("icons/help"), [&window] { window.ShowTutorialPopup(); }, corner);
    // Sits to the left of the help button: the same corner, moved by one button and a gap.
    window.chameleonInfoBtn =
        Kit::IconButton(
            foot, "Chameleon", Sprite("dice/chameleon"), [&window] { window.ShowChameleonInfoPopup(); },
            corner.At(-Theme::ButtonHeight - SectionGap, 0))
            .button;
}

} // namespace

DieInfoUI& BuildDieInfoWindow(Node& parent) {
    // The back key presses the back button, so that it cannot get past a tutorial's lock on it.
    auto& window = BuildWindow<DieInfoUI>(parent, "DieInfoWindow", {.closeOnBackAction = false});
    // Takes the presses that miss the window's own controls, so that they do not reach what lies
    // behind.
    Kit::Backdrop(window.GetNode()).SetHitTarget(true);
    Node& area = Widgets::BuildSafeArea(window.GetNode());

    BuildOverview(area, window);
    window.detailsPanel = BuildDieGridDetails(area, Anchor::TopBand(DetailsHeight).Inset(Edge, 0).At(0, -DetailsTop));

    Node& well = Kit::Well(area, "Upgrades", Anchor::Stretch().Inset(Edge, GridTop, Edge, FootHeight));
    const auto list = Kit::ScrollColumn(well, "Tiers", 0, Anchor::Stretch(8));
    window.upgradesScrollRect = list.view;
    window.upgradesPanel = BuildDieUpgradeGrid(list.content);

    BuildFoot(area, window);
    // Added last, so that the sparks fly above the panels and the foot.
    window.fxParent = area.AddChild("Sparks");
    window.fxPrefab = BuildSpark;
    return window;
}

DieDetailsPanel& BuildDieDetailsPanel(Node& parent) {
    Node& root = Kit::Box(parent, "DieDetails", Kit::Size(Fill, Fit));
    Kit::AsColumn(root, Theme::SmallGap);
    auto& panel = root.Add<DieDetailsPanel>();
    for (std::size_t face = 0; face < Die::FaceCount; ++face) {
        // One block supplies all three parts of a face. They go under the same index in the three
        // arrays, because SetDie fills them side by side.
        const auto& block = BuildExtendedDieSideDescription(root, "Side");
        panel.dieSideDescriptions[face] = block.dieSideDescription;
        panel.dieSideViews[face] = block.dieSideView;
        panel.numberTexts[face] = block.sideNumberLabel;
    }
    return panel;
}

} // namespace Kestrun
