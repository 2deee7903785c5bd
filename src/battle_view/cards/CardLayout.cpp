/*
 * Builds the hero's and the enemies' cards as node trees and stores their parts in the public
 * fields through which the card code later drives them. `BuildFaces` has to run first, since the
 * badge, taunt, title, dimmer and flashes hang from the body, front or back that it sets. The
 * shield badge, dimmer and incoming damage start inactive and the flashes start at zero alpha, so
 * a new card shows none of them until something switches them on.
 */
#include "battle_view/cards/CardLayout.h"

#include "battle_view/BattleMetrics.h"
#include "battle_view/cards/EntityBreathingAnimation.h"
#include "battle_view/cards/TriggeredEffect.h"
#include "battle_view/hud/HudLayout.h"
#include "battle_view/status/Ball.h"
#include "battle_view/status/EffectsViewLayout.h"
#include "battle_view/status/StatusLayout.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Kit.h"

namespace Kestrun::Gameplay {

namespace {

// Every enemy card gets this many pips, whatever its difficulty.
constexpr int PipCount = 5;

// What sets the faces of the hero, a normal enemy and a boss apart. The portrait's place also
// decides where the light around it goes.
struct CardLook {
    Theme::Tone tone;
    Sprite border;
    Anchor portraitPlace;
};

Image& Tinted(Node& parent, std::string name, Sprite shape, const Color& color, const Anchor& place) {
    Image& image = Kit::Icon(parent, std::move(name), std::move(shape), place);
    image.SetColor(color);
    return image;
}

/// The card up to its border. It is itself the only hit target.
void BuildFaces(EntityView& view, const CardLook& look, const Anchor& bodyPlace) {
    // Fully transparent, so it is there to be hit and not seen. It sits on the card's own node and
    // so also covers the margin around the body.
    view.GetNode().Add<Image>(Color::Clear());
    // The margin takes the inset and the body just fills it. A turn scales the body alone, leaving
    // the card's node and its hit area unchanged.
    Node& body = view.GetNode().AddChild("Margin", bodyPlace).AddChild("Body");
    view.body = body;
    Tinted(body, "Shadow", Sprite("ui/rounded"), Color::Hex(0x000000, 0.4f), Anchor::Stretch().At(0, -10));

    view.back = Kit::Icon(body, "Back", Sprite("ui/ground_purple"), Anchor::Stretch()).GetNode();
    Kit::Icon(*view.back, "Emblem", Sprite("battle/card_emblem"), Anchor::Centre(190, 190).At(0, 20));
    Kit::Icon(*view.back, "Border", Sprite("ui/ornate_frame"), Anchor::Stretch());
    // A card starts face up. `SwapFrontBack` decides by whether the front is active, so the two
    // faces must never be active together.
    view.back->SetActive(false);

    view.viewBackground = Kit::Icon(body, "Front", Kit::SpriteOf(Kit::Toned::Ground, look.tone), Anchor::Stretch());
    view.front = view.viewBackground->GetNode();
    // Negative insets make the light reach beyond the portrait.
    Kit::Glow(*view.front, "Light", Color::Hex(0xC9BFF5, 0.3f), look.portraitPlace.Inset(-10, -20));
    // The pivot is in the middle of the bottom edge, so breathing stretches the portrait up from
    // its foot instead of about its centre. The sprite stays empty until `SetAvatar`.
    view.avatar = Kit::Icon(*view.front, "Portrait", {}, look.portraitPlace.Pivot(0.5f, 0.f));
    view.avatar->GetNode().Add<EntityBreathingAnimation>();
    Kit::Icon(*view.front, "Border", look.border, Anchor::Stretch());
}

void BuildShieldBadge(EntityView& view, Node& parent, const Anchor& place) {
    view.shieldIcon = Kit::Icon(parent, "Shield", Sprite("battle/shield_badge"), place).GetNode();
    view.shieldText = Kit::Label(*view.shieldIcon, "ShieldAmount", Theme::Number, Anchor::Stretch().At(0, 3));
    // Stays off until the combatant has a shield above 0 or a preview would change it.
    view.shieldIcon->SetActive(false);
}

// Each kind of flash has an overlay of its own instead of sharing one that changes colour. A new
// pulse replaces only the one on its own overlay, so a shield flash and a damage flash can run
// together.
void BuildFlashes(EntityView& view) {
    const auto flash = [&view](std::string name, std::uint32_t rgb, float alpha = 0.5f) -> CanvasGroup& {
        return BuildFlash(*view.body, std::move(name), Sprite("ui/rounded"), Color::Hex(rgb, alpha),
                          Anchor::Stretch(3));
    };
    view.shieldPulse = flash("ShieldPulse", 0x8FD0FF);
    view.poisonPulse = flash("PoisonPulse", 0x7BE04A);
    view.buffPulse = flash("BuffPulse", 0xF5C860);
    view.debuffPulse = flash("DebuffPulse", 0x9B4DE8);
    view.cleansePulse = flash("CleansePulse", 0xD8FBFF);
    view.damagePulse = flash("DamagePulse", 0xFFB09A, 0.4f);
    view.entityPulse = flash("DodgePulse", 0x140F20, 0.85f);
}

void BuildFeedback(EntityView& view, Node& fxLayer) {
    BuildFlashes(view);
    view.highlightBackground = BuildHalo(*view.body, "Highlight", Theme::Gold);
    view.fxLayer = fxLayer;
    // Stores the builder itself without calling it, so no number is built here.
    view.actionValueTextPrefab = BuildActionValueText;

    // Hangs from the card's own node and not from the body, so effects shown here aren't squeezed
    // while the card turns.
    Node& centre = view.GetNode().AddChild("FxPoint", Anchor::Centre(0, 0).At(0, 10));
    view.defaultFxSpawnPoint = centre;
    const auto effect = [&centre](std::string name, Sprite sprite, TriggeredEffect::Motion motion) -> TriggeredEffect& {
        Image& picture = Kit::Icon(centre, std::move(name), std::move(sprite), Anchor::Centre(150, 150));
        return picture.GetNode().Add<TriggeredEffect>(picture, motion);
    };
    view.gainShieldEffect = effect("GainShield", Sprite("icons/shield"), {.fromScale = 0.3f, .toScale = 1.2f});
    // Buffs and debuffs travel the same distance in opposite directions. Motion values that a call
    // leaves out keep their defaults.
    view.buffEffect = effect("Buff", Sprite("battle/buff"), {.rise = 120.f});
    view.debuffEffect = effect("Debuff", Sprite("battle/debuff"), {.rise = -120.f});
    view.cleanseEffect =
        effect("Cleanse", Sprite("battle/cleanse"), {.fromScale = 0.4f, .toScale = 1.4f, .tilt = 40.f});
    view.shieldDamageEffect = effect("ShieldDamage", Sprite("icons/shield"), {.fromScale = 1.4f, .tilt = -12.f});
    view.shieldBreakEffect =
        effect("ShieldBreak", Sprite("battle/shield_broken"), {.toScale = 1.4f, .rise = -70.f, .tilt = 20.f});
}

// The shade belongs to the body and not to a face, so it serves whichever face is up. It is
// returned so that the hero's card can add a portrait to it.
Node& BuildDimmer(EntityView& view) {
    Node& shade =
        Tinted(*view.body, "Dimmed", Sprite("ui/rounded"), Color::Hex(0x0A0714, 0.62f), Anchor::Stretch()).GetNode();
    shade.SetActive(false);
    view.nonTargetableIndicator = shade;
    return shade;
}

// Both parts hang from the front and so disappear with it when the card turns to its back. The
// marks share a parent, so one switch handles the pair.
void BuildTaunt(GameplayEnemyView& view) {
    view.tauntBorder = Kit::Icon(*view.front, "Taunt", Sprite("battle/taunt_border"), Anchor::Stretch(-4)).GetNode();
    view.tauntDecorations = view.front->AddChild("TauntMarks");
    for (const Anchor& place : {Anchor::Left(54, 54).At(-12, 20), Anchor::Right(54, 54).At(12, 20)})
        Kit::Icon(*view.tauntDecorations, "Mark", Sprite("battle/taunt_mark"), place);
}

void BuildEnemyTitle(GameplayEnemyView& view) {
    Node& pips = Kit::Row(*view.front, 2.f, Anchor::TopBand(32).At(0, 10));
    // Stored in the order of the row, so an index into `difficultyIndicators` is also a place in
    // it.
    for (int pip = 0; pip < PipCount; ++pip)
        view.difficultyIndicators.emplace_back(Kit::Icon(pips, "Pip", Sprite("battle/pip"), Kit::Size(32, 32)));
    view.nameText = Kit::Label(*view.front, "Name", Theme::Small, Anchor::TopBand(40).At(0, -22));
}

// The flasks are children of the card's parent, so they neither turn nor shake with the card.
// Their centres lie 256 from the middle: with half a flask at 108 and half the card at 135, a gap
// of 13 is left on each side.
void BuildFlasks(GameplayHeroView& view, Node& parent) {
    const Sprite ring("battle/flask_halo");
    const Anchor place = Anchor::Centre(216, 216);

    HealthBall& health = BuildHealthBall(parent, place.At(-256, 0));
    view.healthView = health;
    view.healthBall = health.ball;
    view.healthHighlight = BuildHalo(health.GetNode(), "HealthHighlight", Theme::Bad, ring);
    view.healthWarningHighlight = BuildFlash(health.GetNode(), "HealthWarning", ring, Theme::Bad, Anchor::Stretch(-26));

    StaminaBall& stamina = BuildStaminaBall(parent, place.At(256, 0));
    view.staminaView = stamina;
    view.staminaBall = stamina.ball;
    view.staminaBallObj = stamina.GetNode();
    view.staminaHighlight = BuildHalo(stamina.GetNode(), "StaminaHighlight", Theme::Good, ring);
    view.staminaWarningHighlight =
        BuildFlash(stamina.GetNode(), "StaminaWarning", ring, Theme::Bad, Anchor::Stretch(-26));
    // A child of the warning's group, so it fades in and out with the ring and needs no handling
    // of its own.
    Tinted(view.staminaWarningHighlight->GetNode(), "Wash", Sprite("ui/circle"), Color::Hex(0xFF3B30, 0.55f),
           Anchor::Stretch(44));
    view.sacrificeValue = Kit::Label(stamina.GetNode(), "SacrificeValue",
                                     Theme::BigNumber.Sized(60).Tinted(Theme::Good), Anchor::TopBand(76).At(0, 44));
}

void BuildIncomingDamage(GameplayHeroView& view, Node& parent) {
    Node& node = parent.AddChild("IncomingDamage", Anchor::Left(150, 190).At(14, 0));
    Kit::Glow(node, "Glow", Color::Hex(0xE2402F, 0.5f), Anchor::Centre(220, 220));
    Kit::Icon(node, "Icon", Sprite("icons/damage"), Anchor::Top(104, 104).At(0, -8));
    // Despite its name, the field holds the whole node, so switching it also shows or hides the
    // glow and the amount.
    view.incomingDamageIcon = node;
    view.incomingDamageText =
        Kit::Label(node, "IncomingAmount", Theme::BigNumber.Sized(58).Tinted(Theme::Bad), Anchor::BottomBand(76));
    node.SetActive(false);
}

} // namespace

GameplayEnemyView& BuildEnemyCard(Node& row, EnemyCardKind kind, Node& fxLayer) {
    // Cards of both heights stand on one line.
    constexpr float PivotHeight = 200.f;
    const bool boss = kind == EnemyCardKind::Boss;
    const Vec2 size = boss ? Vec2(BattleMetrics::BossWidth, 400.f) : Vec2(BattleMetrics::EnemyWidth, 372.f);
    // The pivot is given as a share of the height, which puts it 200 above the foot of either
    // card: 200 / 400 = 0.5 for a boss and 200 / 372, about 0.54, for the others. At the same
    // resting height their feet are therefore level.
    const Anchor place{
        {0.5f, 1.f}, {0.5f, 1.f}, {0.5f, PivotHeight / size.y}, {0.f, GameplayEnemyView::RestingY}, size};
    auto& view = row.AddChild("EnemyCard", place).Add<GameplayEnemyView>();

    // The body is 7 narrower than its node on each side, so two cards whose nodes touch still show
    // a gap of 14.
    BuildFaces(view,
               {boss ? Theme::Tone::Red : Theme::Tone::Night, Sprite(boss ? "battle/boss_border" : "ui/frame_gray"),
                Anchor::Stretch().Inset(12, boss ? 50.f : 54.f, 12, boss ? 76.f : 84.f)},
               Anchor::Stretch().Inset(7, 0));
    BuildTaunt(view);
    BuildEnemyTitle(view);

    // Two columns up the sides of the portrait, between its figures and its name, so that its face stays in sight.
    view.effectsView = BuildEntityEffectsView(*view.front, 54.f, 2, ChildAlignment::LowerLeft,
                                              Anchor::Stretch().Inset(12, 62, 12, 106));

    // The tooltip of a dragged die hangs over the top of the card, so the figures stand at its foot.
    Node& figures = view.front->AddChild("Figures");
    view.previewLayer = figures.Add<Canvas>(PreviewSortingOrder);
    // Off until `ShowChange` enables it, so the figures take the preview's sorting order only
    // while a preview lasts.
    view.previewLayer->SetEnabled(false);
    const float inset = boss ? 30.f : 18.f;
    // The stamina bar is 14 shorter than the health bar at each end: inset 44 against 30 on a
    // boss, and 32 against 18 on the others.
    view.staminaView = BuildStaminaBar(figures, Anchor::BottomBand(38).Inset(inset + 14, 0).At(0, 17));
    view.healthView = BuildHealthBar(figures, Anchor::BottomBand(46).Inset(inset, 0).At(0, 56));
    BuildShieldBadge(view, figures, Anchor::BottomRight(72, 82).At(2, 22));
    // Belongs to the back, and so appears only while that face is up.
    view.cursedReverse = BuildCursedReverse(*view.back);
    BuildDimmer(view);
    BuildFeedback(view, fxLayer);
    return view;
}

GameplayHeroView& BuildHeroCard(Node& parent, Node& fxLayer) {
    auto& view = parent.AddChild("HeroCard", Anchor::Centre(270, 316)).Add<GameplayHeroView>();
    const Anchor portraitPlace = Anchor::Stretch().Inset(12, 14, 12, 52);
    BuildFaces(view, {Theme::Tone::Blue, Sprite("ui/ornate_frame"), portraitPlace}, Anchor::Stretch());

    const auto plate = Kit::Pill(*view.front, "NamePlate", {}, Theme::Tone::Night, Anchor::Bottom(206, 50).At(0, 8));
    view.nameText = plate.label;
    // A die dragged onto the hero covers the card, but not the shield that it would change.
    Node& figures = view.front->AddChild("Figures");
    view.previewLayer = figures.Add<Canvas>(PreviewSortingOrder);
    view.previewLayer->SetEnabled(false);
    BuildShieldBadge(view, figures, Anchor::TopRight(84, 96).At(-2, -2));
    // Lies exactly over the portrait. As a child of the shade it is shown and hidden with it, and
    // its sprite is left empty here.
    view.nonTargetableIndicatorImage =
        Tinted(BuildDimmer(view), "Portrait", {}, Color::Hex(0x5C5670, 0.8f), portraitPlace);
    BuildFeedback(view, fxLayer);

    BuildFlasks(view, parent);
    BuildIncomingDamage(view, parent);
    view.effectsView =
        BuildEntityEffectsView(parent, 72.f, 3, ChildAlignment::UpperLeft, Anchor::Right(164, 330).At(-10, 0));
    // The flasks, the incoming damage and the effects joined the parent after the card, so the
    // card has to be moved to stand after them.
    view.GetNode().SetAsLastSibling();
    return view;
}

// The group's alpha multiplies that of the colour, so the colour sets the strongest the flash can
// get: a tint of 0.5 is still half transparent when the group is at 1.
CanvasGroup& BuildFlash(Node& parent, std::string name, Sprite shape, const Color& color, const Anchor& place) {
    auto& group = Tinted(parent, std::move(name), std::move(shape), color, place).GetNode().Add<CanvasGroup>();
    group.SetAlpha(0.f);
    return group;
}

} // namespace Kestrun::Gameplay
