/*
 * Builds the battle's windows for dice, a single side, a combatant and the pause menu, and the
 * selector that pages between entities. Each builder makes the window and its frame, fills the
 * frame's body from top to bottom and stores the nodes in the window's fields, through which the
 * window reaches them later. The windows with pages share a frame that hangs from a fixed top
 * edge, and lists that grow with their content up to a limit.
 */
#include "battle_view/windows/BattleWindowLayouts.h"

#include "battle_view/tooltips/DescriptionLayouts.h"
#include "battle_view/windows/EntitySelector.h"
#include "data/dice/Die.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/settings/SettingsLayout.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

/// On a scroll view's content: makes the view as high as the content, up to a limit.
class ViewFollowsContent final : public Component {
public:
    explicit ViewFollowsContent(float maxHeight) : maxHeight(maxHeight) {}

private:
    // With a limit of 1450, content 600 high makes the view 600 high, while content of 2000 stops
    // it at 1450 and the rest has to be scrolled. Minimum and preferred height are set alike, so
    // that the column does not squeeze the view. The parent must have a LayoutElement, as it is
    // used unchecked.
    void OnResized() override {
        const float height = std::min(GetNode().Size().y, maxHeight);
        GetNode().Parent()->Get<LayoutElement>()->SetMinHeight(height).SetPreferredHeight(height);
    }

    float maxHeight;
};

// Returns the content, where callers put their rows. The follower sits there too and not on the
// view, because it is the content whose height changes with the rows.
Node& BuildGrowingList(Node& column, std::string name, float gap, float maxHeight) {
    Node& content = Kit::ScrollColumn(column, std::move(name), gap, Kit::Size(Fill, Fit)).content;
    content.Add<ViewFollowsContent>(maxHeight);
    return content;
}

/// Its top edge stays where it is while its pages differ in height, and with it the pager.
Kit::WindowParts BuildPagedFrame(Window& window, float width, float topAboveMiddle) {
    BuildCloseOnTapOutside(window);
    // The pivot at the top edge makes a taller page grow downwards alone: with 850 the top stays
    // 850 above the middle at any height. The title is left empty for the window to fill through
    // frame.title.
    const auto frame = BuildWindowFrame(window, {}, Kit::Size(width, Fit).Pivot(0.5f, 1.f).At(0, topAboveMiddle));
    Kit::AsColumn(frame.body, Theme::SmallGap);
    return frame;
}

// Both arrows use the same picture, mirrored for the forward one. The offsets of -12 and 12 move
// each inwards from its own edge.
Button& BuildArrow(Node& header, std::string name, bool forward) {
    const Anchor place = forward ? Anchor::Right(200, 110).At(-12, 0) : Anchor::Left(200, 110).At(12, 0);
    const auto arrow =
        Kit::IconButton(header, std::move(name), Sprite("icons/back"), {}, place, Kit::ButtonStyle::Secondary);
    arrow.icon.SetMirrored(forward);
    return arrow.button;
}

// Works for any selector with itemView, leftBtn, rightBtn and loop. The header is 150 high and the
// glow 220, so the glow reaches 35 past it above and below.
template <class Selector>
Selector& BuildSelector(Node& column) {
    Node& header = Kit::Box(column, "Selector", Kit::Size(Fill, 150));
    auto& selector = header.Add<Selector>();
    Kit::Glow(header, "Glow", Theme::Arcane.WithAlpha(0.4f), Anchor::Centre(520, 220));
    selector.itemView = BuildItemPicture(header, "Picture", Anchor::Centre(150, 150));
    selector.leftBtn = BuildArrow(header, "Previous", false);
    selector.rightBtn = BuildArrow(header, "Next", true);
    selector.loop = true;
    return selector;
}

// Hands back the value label alone, since the caption is final. The name goes to the whole well,
// by which a caller can find it again in the row.
Text& BuildFigure(Node& row, std::string name, Sprite icon, std::string_view titleId, Color color) {
    Node& well = Kit::Well(row, std::move(name), Kit::Size(Fill, 130));
    Kit::AsRow(well, Theme::SmallGap, Theme::SmallGap);
    Kit::Icon(well, "Icon", std::move(icon), Kit::Size(76, 76));
    Node& texts = Kit::Column(well, 0, Kit::Size(160, Fit));
    Kit::Label(texts, "Caption", titleId, Theme::Small.Tinted(Theme::Muted));
    return Kit::Label(texts, "Value", Theme::Number.Tinted(color));
}

} // namespace

// Gives other files a way to the template, which is local to this one.
EntitySelector& BuildEntitySelector(Node& column) {
    return BuildSelector<EntitySelector>(column);
}

DieWallsPopup& BuildDieWallsPopup(Node& parent) {
    auto& window = BuildWindow<DieWallsPopup>(parent, "DieWallsPopup");
    const auto frame = BuildPagedFrame(window, 1010, 850);
    window.dieName = frame.title;

    window.dieSelector = BuildSelector<DieSelector>(frame.body);
    Node& list = BuildGrowingList(frame.body, "Sides", Theme::SmallGap, 1450);
    // Each face gets its description up front. They all share the name "Side", so they are told
    // apart by their place in sideDescriptions.
    for (int face = 0; face < Die::FaceCount; ++face)
        window.sideDescriptions.emplace_back(BuildExtendedDieSideDescription(list, "Side"));
    return window;
}

// Shows a single side and has no pages, so it takes the plain frame and needs no fixed top edge or
// growing list.
DieWallWindow& BuildDieWallWindow(Node& parent) {
    auto& window = BuildWindow<DieWallWindow>(parent, "DieWallWindow");
    BuildCloseOnTapOutside(window);
    const auto frame = BuildWindowFrame(window);
    Kit::AsColumn(frame.body);
    window.titleText = frame.title;
    window.dieSideDescription = BuildExtendedDieSideDescription(frame.body, "Side", {}, 230);
    return window;
}

EntityInfoWindow& BuildEntityInfoWindow(Node& parent) {
    constexpr float PortraitSize = 320.f;
    auto& window = BuildWindow<EntityInfoWindow>(parent, "EntityInfoWindow");
    const auto frame = BuildPagedFrame(window, Theme::WindowWidth, 560);
    window.entityName = frame.title;

    // The extra gap is split around the centred portrait, half above and half below.
    Node& header = Kit::Box(frame.body, "Header", Kit::Size(Fill, PortraitSize + Theme::Gap));
    Kit::Glow(header, "Glow", Theme::Arcane.WithAlpha(0.45f), Anchor::Centre(820, 440));
    window.entityView = BuildItemPicture(header, "Portrait", Anchor::Centre(PortraitSize, PortraitSize));
    // The list sits on the window's own node and has to exist before the pager, which is built
    // around it.
    auto& list = window.GetNode().Add<EntityInfoInteractableList>(window);
    auto& pager = Widgets::BuildPager(header, list, {}, Anchor::MiddleBand(Theme::ButtonHeight));
    pager.loop = true;
    // Replaces the place the pager gave its number: at the right edge, 104 below the middle.
    pager.currentNumberText->GetNode().SetAnchor(Anchor::Right(220, 60).At(0, -104));
    window.pager = pager;

    Node& figures = Kit::Row(frame.body, Theme::SmallGap);
    window.healthValue = BuildFigure(figures, "Health", Sprite("icons/health"), "info_health", Theme::Bad);
    window.staminaValue = BuildFigure(figures, "Stamina", Sprite("icons/stamina"), "info_stamina", Theme::Good);
    window.manaValue = BuildFigure(figures, "Mana", Sprite("icons/mana"), "info_mana", Theme::Cool);
    // Looks the well up by the name passed to BuildFigure above, so the two must change together.
    // The window thus holds the whole section, with icon and caption, besides the value label.
    window.manaSectionObjects.emplace_back(figures.Find("Mana"));

    window.effectsDescriptionsParent = BuildGrowingList(frame.body, "Effects", 6, 840);
    // No effect rows are made here. The window gets functions that make a row or a divider,
    // because their number depends on the combatant.
    window.effectDescriptionPrefab = BuildEffectDescription;
    // The return type is spelled out because a lambda would otherwise drop the reference and try
    // to return a copy of the node.
    window.dividerPrefab = [](Node& rows) -> Node& { return Kit::Divider(rows).GetNode(); };
    return window;
}

GameplaySettingsWindow& BuildGameplaySettingsWindow(Node& parent) {
    auto& window = BuildWindow<GameplaySettingsWindow>(parent, "PauseWindow");
    const auto frame = BuildWindowFrame(window, "pause_title", Kit::Size(780, Fit));
    Kit::AsColumn(frame.body);

    // The glow is 380 high in a box of 260, so it spills 60 over each of its upper and lower
    // edges.
    Node& art = Kit::Box(frame.body, "Art", Kit::Size(Fill, 260));
    Kit::Glow(art, "Glow", Color::Hex(0xFF9A3C, 0.45f), Anchor::Centre(620, 380));
    Kit::Icon(art, "Campfire", Sprite("battle/pause"), Anchor::Centre(250, 250));

    BuildSettingToggle(frame.body, SettingToogle::SettingType::Music);
    BuildSettingToggle(frame.body, SettingToogle::SettingType::Sounds);

    const Anchor size = Kit::Size(Fill, Theme::ButtonHeight);
    // The handlers hold the window by reference, so the buttons must not outlive it; they are
    // built inside its frame.
    Kit::PrimaryButton(
        frame.body, "Resume", "pause_resume", [&window] { window.CloseWindow(); }, size)
        .WithIcon(Sprite("icons/play"));
    Kit::SecondaryButton(
        frame.body, "Glossary", "pause_glossary", [&window] { window.BttnGlossaryClick(); }, size)
        .WithIcon(Sprite("icons/glossary"));
    Kit::DangerButton(
        frame.body, "Leave", "pause_leave", [&window] { window.BttnExitClick(); }, size)
        .WithIcon(Sprite("icons/exit"));
    return window;
}

} // namespace Kestrun
