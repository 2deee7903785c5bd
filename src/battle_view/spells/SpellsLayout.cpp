/*
 * Builds the spell drawer in code: a masked shaft that also carries the drag controller, the
 * sliding drawer inside it, a hint, and a scrolling row for the spells. The spell views are not
 * built here but through a template that the panel calls once per spell when it starts. Each view
 * and its icon's draggable are given references to each other, so that the view can switch
 * dragging and the draggable can name its spell.
 */
#include "battle_view/spells/SpellsLayout.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/spells/SpellDragController.h"
#include "battle_view/spells/SpellView.h"
#include "battle_view/spells/SpellViewDraggable.h"
#include "engine/widgets/graphics/RectMask.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

constexpr float IconSize = 140.f;
constexpr float HintHeight = 48.f;

// Lets dice be found as drop targets by their nodes, in the same form as other hits.
std::vector<Node*> DiceAt(Vec2 point) {
    std::vector<Node*> nodes;
    for (const auto& die : GameplayDieView::DiceAt(point))
        nodes.push_back(&die->GetNode());
    return nodes;
}

SpellView& BuildSpellView(Node& row, Node& draggingLayer) {
    Node& root = Kit::Well(row, "Spell", Kit::Size(216, 232));
    auto& view = root.Add<SpellView>();
    view.disabledSpellColor = Color::Hex(0x5B5570);

    Node& socket = root.AddChild("Socket", Anchor::Top(IconSize, IconSize).At(0, -8));
    Kit::Icon(socket, "Hollow", Sprite("ui/circle"), Anchor::Stretch(10)).SetColor(Color::Hex(0x000000, 0.35f));
    view.spellImage = Kit::Icon(socket, "Icon", {}, Anchor::Centre(IconSize, IconSize));
    // Presses and drags start on the icon, so it has to take hits.
    view.spellImage->SetHitTarget(true);
    view.quantityText = Kit::Badge(root, "Charges", Theme::Tone::Blue, Anchor::TopRight(64, 64).At(-4, -4)).label;
    view.nameText = Kit::Label(root, "Name", Theme::Small.Wrapped(), Anchor::BottomBand(74).Inset(6, 0).At(0, 4));

    auto& draggable = view.spellImage->GetNode().Add<SpellViewDraggable>();
    draggable.spellView = view;
    draggable.spellImage = view.spellImage;
    draggable.draggingCanvas = draggingLayer;
    // A drag looks for targets in two ways, through the ordinary input hits and through the lookup
    // of dice.
    draggable.detectionsSettings = {{Input::HitsAt}, {DiceAt}};
    // Must be set before the view's Init, whose Refresh switches the draggable on or off.
    view.spellViewDraggable = draggable;
    return view;
}

} // namespace

SpellsPanel& BuildSpellsPanel(Node& parent, float floorHeight, Node& draggingLayer) {
    constexpr float Rise = SpellsPanel::Rise;
    // The mask keeps the hidden drawer out of sight on screens that go on below the safe area.
    Node& shaft = parent.AddChild("SpellsShaft", Anchor::BottomBand(Rise + Theme::Gap).At(0, floorHeight));
    shaft.Add<RectMask>();
    shaft.Add<SpellDragController>();

    Node& drawer = Kit::BottomBar(shaft, "SpellsPanel", Rise);
    // The panel reads this position in OnCreate as its hidden one, so it is set before the
    // component is added.
    drawer.SetAnchoredPosition({0.f, -Rise});
    auto& panel = drawer.Add<SpellsPanel>();
    // A spell leaves the drawer only upwards (sideways swipes scroll it), which a player who would drag it straight
    // down onto the hero cannot guess.
    Node& hint = Kit::Box(drawer, "DragHint", Anchor::TopBand(HintHeight).At(0, -6));
    Kit::AsRow(hint, Theme::SmallGap);
    Kit::Icon(hint, "Arrow", Sprite("icons/upgrade"), Kit::Size(40, 40));
    Kit::Label(hint, "Text", "combat_spells_drag_hint", Theme::Caption, Kit::Size(Kit::Fit, Kit::Fill));
    // The hint starts 6 below the top and is 48 high, so the list is inset by 54 to begin where it
    // ends.
    panel.spellViewsParent =
        Kit::ScrollRow(drawer, "SpellList", Theme::SmallGap, Anchor::Stretch().Inset(0, HintHeight + 6, 0, 4)).content;
    // The layer is captured by reference and has to outlive the template.
    panel.spellViewTemplate = [&draggingLayer](Node& row) -> SpellView& { return BuildSpellView(row, draggingLayer); };
    return panel;
}

} // namespace Kestrun
