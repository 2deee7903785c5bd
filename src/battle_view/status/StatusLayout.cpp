/*
 * Builds the node trees of the status displays and connects their parts to the components that
 * drive them. `BuildFlask` makes the one tree that health and stamina share; its callers choose
 * the view type, the `Liquid` and the name. The bars come from `Widgets`, and their views are
 * added to the bar's own node.
 */
#include "battle_view/status/StatusLayout.h"

#include "battle_view/status/Ball.h"
#include "battle_view/status/ColorPulse.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun {

namespace {

// What sets one flask apart from another: the sprite of its liquid, the tint of the liquid's
// surface and the emblem at its foot.
struct Liquid {
    Sprite body;
    Color surface;
    Sprite emblem;
};

// The image covers the whole inside and fills from the bottom, so a partial fill stands in the
// flask like a liquid.
Image& BuildLiquid(Node& flask, std::string name, Sprite body) {
    Image& liquid = Kit::Icon(flask, std::move(name), std::move(body), Anchor::Stretch());
    liquid.SetFillOrigin(FillOrigin::Bottom);
    return liquid;
}

Node& BuildSurface(Node& flask, std::string name, const Color& color) {
    // The width starts at 0, so no surface shows until it is given one. `Stretch` lets the circle
    // flatten to a height of 18.
    Image& surface = Kit::Icon(flask, std::move(name), Sprite("ui/circle"), Anchor::Centre(0, 18));
    surface.SetMode(ImageMode::Stretch);
    surface.SetColor(color);
    return surface.GetNode();
}

// `View` must have the fields `ball` and `amountText`. The view and its `Ball` sit together on the
// root node.
template <class View>
View& BuildFlask(Node& parent, std::string name, const Liquid& liquid, const Anchor& place) {
    Node& root = Kit::Icon(parent, std::move(name), Sprite("battle/flask"), place).GetNode();
    // The inset is a share of the flask and grows with it: a flask 200 wide has an inside 164
    // wide.
    Node& inside = root.AddChild("Inside", Anchor::Between(Vec2(0.09f), Vec2(0.91f)));
    auto& ball = root.Add<Ball>();
    ball.sizeReference = inside;
    // Later children cover earlier ones. The gold preview therefore lies behind the liquid and
    // shows only where it stands higher, and the glass made afterwards covers both.
    ball.secondaryFillImage = BuildLiquid(inside, "Preview", Sprite("battle/liquid_gold"));
    ball.fillImage = BuildLiquid(inside, "Liquid", liquid.body);
    ball.secondaryFillTop = BuildSurface(inside, "PreviewSurface", Theme::Gold);
    ball.fillTop = BuildSurface(inside, "Surface", liquid.surface);
    Kit::Icon(root, "Glass", Sprite("battle/flask_glass"), Anchor::Stretch());
    Kit::Icon(root, "Emblem", liquid.emblem, Anchor::Bottom(68, 68).At(0, -22));

    auto& view = root.Add<View>();
    view.ball = ball;
    view.amountText = Kit::Label(root, "Amount", Theme::Number.Sized(48), Anchor::MiddleBand(70).Inset(24, 0));
    return view;
}

} // namespace

HealthBall& BuildHealthBall(Node& parent, const Anchor& place) {
    const Liquid blood{Sprite("battle/liquid_red"), Color::Hex(0xFF9585), Sprite("icons/health")};
    return BuildFlask<HealthBall>(parent, "HealthBall", blood, place);
}

StaminaBall& BuildStaminaBall(Node& parent, const Anchor& place) {
    const Liquid vigour{Sprite("battle/liquid_green"), Color::Hex(0xA6F2AE), Sprite("icons/stamina")};
    return BuildFlask<StaminaBall>(parent, "StaminaBall", vigour, place);
}

HealthBar& BuildHealthBar(Node& parent, const Anchor& place) {
    Bar& bar = Widgets::BuildBar(parent, "HealthBar", Theme::Tone::Red, place);
    auto& view = bar.GetNode().Add<HealthBar>();
    view.bar = bar;
    view.barThresholds = Widgets::BuildBarThresholds(bar);
    return view;
}

StaminaBar& BuildStaminaBar(Node& parent, const Anchor& place) {
    Bar& bar = Widgets::BuildBar(parent, "StaminaBar", Theme::Tone::Green, place);
    bar.valueText->SetFontSize(Theme::MinTextSize);
    auto& view = bar.GetNode().Add<StaminaBar>();
    view.bar = bar;
    return view;
}

ActionValueText& BuildActionValueText(Node& parent) {
    Text& label = Kit::Label(parent, "ActionValue", Theme::BigNumber.Sized(120), Anchor::Centre(320, 160));
    auto& number = label.GetNode().Add<ActionValueText>();
    number.text = label;
    number.rise = 110.f;
    return number;
}

CursedReverse& BuildCursedReverse(Node& parent) {
    Node& root = parent.AddChild("ReviveCountdown");
    auto& countdown = root.Add<CursedReverse>();
    // This flask has no `Ball`; the countdown holds the fill image itself. At a size of 190 with
    // an inset of 17, the inside is 156 square.
    Node& flask = Kit::Icon(root, "Flask", Sprite("battle/flask"), Anchor::Centre(190, 190).At(0, 20)).GetNode();
    countdown.fill = BuildLiquid(flask.AddChild("Inside", Anchor::Stretch(17)), "Fill", Sprite("battle/liquid_purple"));
    // Made between the liquid and the glass, so that the symbol lies over the one and under the
    // other.
    Kit::Icon(flask, "Curse", Sprite("effects/Cursed"), Anchor::Stretch(42));
    Kit::Icon(flask, "Glass", Sprite("battle/flask_glass"), Anchor::Stretch());
    countdown.roundsLeftText = Kit::Label(root, "RoundsLeft", Theme::Strong, Anchor::BottomBand(56).At(0, 36));
    root.SetActive(false);
    return countdown;
}

Node& BuildHalo(Node& parent, std::string name, const Color& color, Sprite shape) {
    // The negative inset lets the light reach 26 past each edge: a parent of 200 by 300 gets a
    // halo of 252 by 352.
    Node& node = Kit::Overlay(parent, std::move(name), Anchor::Stretch(-26));
    auto& light = node.Add<Image>(std::move(shape), color);
    light.SetHitTarget(false);
    // The second colour differs from the first in its alpha alone, so the light changes in
    // strength and keeps its hue.
    node.Add<ColorPulse>(light, Color{color.r, color.g, color.b, 0.55f}).StartPulse();
    node.SetActive(false);
    return node;
}

} // namespace Kestrun
