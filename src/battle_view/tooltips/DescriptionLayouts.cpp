/*
 * Builds the blocks that explain effects, actions and die sides, the larger ones out of the
 * smaller. An extended side holds a die face and a side description, which in turn holds two
 * action lines and a fixed set of brief effect rows. The builders make the nodes and hand them to
 * the components, leaving most sprites and texts empty until a component is given something to
 * show.
 */
#include "battle_view/tooltips/DescriptionLayouts.h"

#include "battle_view/status/EffectsViewLayout.h"
#include "screens/dice/sides/DieSideLayout.h"
#include "ui/kit/Kit.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;

constexpr float IconGap = 18.f;
constexpr float ActionIconSize = 64.f;
constexpr float BriefIconSize = 48.f;
/// The unused one, two effects, the targets and six keywords.
constexpr int SideSlots = 10;

} // namespace

EffectDescription& BuildEffectDescription(Node& parent) {
    Node& root = Kit::Box(parent, "EffectDescription", Kit::Size(Fill, Fit));
    Kit::AsRow(root, Theme::Gap);
    auto& row = root.Add<EffectDescription>();
    row.effectView = BuildEffectView(root, 96);
    Node& texts = Kit::Column(root, 0);
    row.effectName = Kit::Label(texts, "Name", Theme::Strong.Tinted(Theme::Gold).Left());
    row.description = Kit::Label(texts, "Description", Theme::Caption.Tinted(Theme::Ivory).Left());
    return row;
}

EffectDescription& BuildBriefEffectDescription(Node& parent) {
    // Lines a brief row up with the action lines above it. Half of 64 - 48 is 8, so the text
    // starts at 8 + 48 + 18 + 8 = 82, just as it does after an action's 64 + 18, and the icons
    // share a centre line. A change to one of the three constants keeps this true only because the
    // indent is derived from them.
    constexpr float Indent = (ActionIconSize - BriefIconSize) / 2;
    Node& root = Kit::Box(parent, "EffectDescription", Kit::Size(Fill, Fit));
    Kit::AsRow(root, IconGap + Indent).padding.left = Indent;
    auto& row = root.Add<EffectDescription>();
    row.effectView = BuildEffectView(root, BriefIconSize);
    // `effectName` is not set in this form, so code that fills rows of both kinds cannot count on
    // it.
    row.description =
        Kit::Label(root, "Description", Theme::Caption.Sized(Theme::MinTextSize).Left(), Kit::Size(Fill, Fit));
    return row;
}

DieActionDescription& BuildDieActionDescription(Node& parent, std::string name) {
    Node& root = Kit::Box(parent, std::move(name), Kit::Size(Fill, Fit));
    Kit::AsRow(root, IconGap);
    auto& line = root.Add<DieActionDescription>();
    // `ShowAction` picks one of these three for a shield, damage or healing; other actions get the
    // art of their effect.
    line.shieldSprite = Sprite("battle/shield");
    line.damageSprite = Sprite("battle/damage");
    line.healthSprite = Sprite("icons/health");

    // An action without art of its own leaves the box empty, so that its sentence stays in line with the others.
    Node& art = Kit::Box(root, "Art", Kit::Size(ActionIconSize, ActionIconSize));
    line.bgImage = Kit::Icon(art, "Background", {}, Anchor::Stretch());
    line.iconImage = Kit::Icon(art, "Icon", {}, Anchor::Stretch(7));
    // Made last in the box, so that the number lies over the background and the icon.
    line.actionValueText = Kit::Label(art, "Value", Theme::Strong.Sized(34), Anchor::Stretch());

    // The sentence takes the width that the other parts leave and wraps within it, which keeps the
    // bonus and the keyword at the right end.
    line.actionDescText = Kit::Label(root, "Sentence", Theme::Strong.Sized(34).Wrapped().Left(), Kit::Size(Fill, Fit));
    line.bonusValueText = Kit::Label(root, "Bonus", Theme::Strong.Sized(34).Tinted(Theme::Good));
    Node& keyword =
        Kit::Icon(root, "Keyword", Sprite("keywords/background"), Kit::Size(BriefIconSize, BriefIconSize)).GetNode();
    // Showing or hiding this node takes the keyword's background along with its icon.
    line.keywordIconObject = keyword;
    line.keywordIconImage = Kit::Icon(keyword, "Icon", {}, Anchor::Stretch(6));
    return line;
}

DieSideDescription& BuildDieSideDescription(Node& parent, std::string name, const Kit::Place& place) {
    Node& root = Kit::Box(parent, std::move(name), place.value_or(Kit::Size(Fill, Fit)));
    Kit::AsColumn(root, 6);
    auto& side = root.Add<DieSideDescription>();
    side.firstDieActionDesc = BuildDieActionDescription(root, "FirstAction");
    side.divider = Kit::Divider(root, Kit::Size(Fill, 10)).GetNode();
    side.secondDieActionDesc = BuildDieActionDescription(root, "SecondAction");
    // All rows exist from the start and stay hidden until filled. A `DescriptionSlots` laid over
    // them drops what goes past the last row, so a side that can have more lines needs a higher
    // `SideSlots`.
    for (int slot = 0; slot < SideSlots; ++slot) {
        side.descriptions.emplace_back(BuildBriefEffectDescription(root));
        side.descriptions.back()->SetActive(false);
    }
    return side;
}

ExtendedDieSideDescription& BuildExtendedDieSideDescription(Node& parent, std::string name, const Kit::Place& place,
                                                            float faceSize) {
    Node& root = Kit::Well(parent, std::move(name), place.value_or(Kit::Size(Fill, Fit)));
    Kit::AsRow(root, Theme::Gap).padding = {.left = 20, .top = 18, .right = 24, .bottom = 14};
    auto& block = root.Add<ExtendedDieSideDescription>();

    // Made before the face and the texts, so that the glow and the border lie beneath them.
    Node& highlight = Kit::Overlay(root, "Rolled");
    Kit::Glow(highlight, "Glow", Theme::Gold.WithAlpha(0.22f));
    Kit::Icon(highlight, "Border", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold), Anchor::Stretch());
    highlight.SetActive(false);
    block.rolledHighlight = highlight;

    Node& face = Kit::Column(root, 6, Kit::Size(faceSize + Theme::SmallGap, Fit));
    block.dieSideView = BuildDieSideView(face, "Face", faceSize);
    block.sideNumberLabel = Kit::Label(face, "Number", Theme::Small.Tinted(Theme::Muted));
    block.dieSideDescription = BuildDieSideDescription(root, "Description");
    // The description's cost goes to the label on the die face. Both views must be set before this
    // line, as it reaches through each of them.
    block.dieSideDescription->costText = block.dieSideView->value;
    return block;
}

} // namespace Kestrun
