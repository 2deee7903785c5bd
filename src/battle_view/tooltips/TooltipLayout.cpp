/*
 * Builds the tooltip's nodes: a panel that carries the popup, with three pages in one column. Each
 * page builder adds the content component to its root, stores the labels it makes in the
 * component's fields and returns it for the popup to keep. The texts made here are placeholders in
 * layout alone; the setters of the contents fill them.
 */
#include "battle_view/tooltips/TooltipLayout.h"

#include "battle_view/tooltips/DescriptionLayouts.h"
#include "battle_view/tooltips/TooltipContents.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

// A hero's passive takes one of these, which leaves four for status effects.
constexpr int EntitySlots = 5;

DieSideTooltipContent& BuildDieSideContent(Node& panel) {
    Node& root = Kit::Box(panel, "DieSide", Kit::Size(Fill, Fit));
    Kit::AsColumn(root, 8);
    auto& content = root.Add<DieSideTooltipContent>();
    Node& header = Kit::Row(root, 8);
    const auto lettering = Theme::Small.Sized(32);
    // The target label takes the width that the cost leaves, which keeps the cost at the row's far
    // end.
    content.targetTypeText = Kit::Label(header, "Target", lettering.Tinted(Theme::Gold).Left(), Kit::Size(Fill, Fit));
    Node& cost = Kit::Box(header, "Cost", Kit::Size(Fit, Fit));
    Kit::AsRow(cost, 8);
    Kit::Icon(cost, "Stamina", Sprite("icons/stamina"), Kit::Size(42, 42));
    content.costText = Kit::Label(cost, "Amount", lettering.Tinted(Theme::Good));
    content.dieSideDescription = BuildDieSideDescription(root, "Description");
    return content;
}

EntityTooltipContent& BuildEntityContent(Node& panel) {
    Node& root = Kit::Box(panel, "Entity", Kit::Size(Fill, Fit));
    Kit::AsColumn(root, 8);
    auto& content = root.Add<EntityTooltipContent>();
    content.nameText = Kit::Label(root, "Name", Theme::Subtitle);
    // The rows are made once here and filled anew by every SetEntity.
    for (int slot = 0; slot < EntitySlots; ++slot)
        content.descriptions.emplace_back(BuildBriefEffectDescription(root));
    return content;
}

SpellTooltipContent& BuildSpellContent(Node& panel) {
    Node& root = Kit::Box(panel, "Spell", Kit::Size(Fill, Fit));
    Kit::AsRow(root);
    auto& content = root.Add<SpellTooltipContent>();
    content.icon = Kit::Icon(root, "Icon", {}, Kit::Size(140, 140));
    Node& texts = Kit::Column(root, 0);
    content.nameText = Kit::Label(texts, "Name", Theme::Subtitle.Left());
    content.descriptionText = Kit::Label(texts, "Description", Theme::Body.Sized(34).Left());
    return content;
}

} // namespace

GameplayTooltipPopup& BuildGameplayTooltipPopup(Node& parent) {
    // Leaves 14 free at either side and rests 12 below the parent's top edge, the place the popup
    // slides back to.
    Node& panel = Kit::Tooltip(parent, "Tooltip", Anchor::TopBand(Fit).Inset(14, 0).At(0, -12));
    // Agrees with the popup's shown flag, which starts as false; DoShowPanel switches the panel
    // on.
    panel.SetActive(false);
    Kit::AsColumn(panel).padding = Padding::Symmetric(Theme::Inset, Theme::Gap);
    auto& popup = panel.Add<GameplayTooltipPopup>();
    // Out of sight above the tallest panel: a side with two effects, its targets and six keywords.
    popup.hideYOffset = 800.f;
    // No page is switched off here: the first ShowContent does that, before the player sees the
    // panel settle.
    popup.dieSideContent = BuildDieSideContent(panel);
    popup.entityContent = BuildEntityContent(panel);
    popup.spellContent = BuildSpellContent(panel);
    return popup;
}

} // namespace Kestrun
