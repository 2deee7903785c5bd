/*
 * Builds a named effect as a node with one particle emitter per layer. `LayersOf` maps the name to
 * a list of styles, put together from three recipes: a single flash, falling debris and drifting
 * pieces. `Vfx` then gives every style its own child under a square of 120 in the middle of the
 * parent. Names are compared exactly, including case.
 */
#include "ui/kit/Vfx.h"

#include "core/DestroyObject.h"
#include "engine/widgets/graphics/ParticleEmitter.h"
#include "ui/kit/Arrangement.h"

#include <vector>

namespace Kestrun::Kit {

namespace {

constexpr float SourceSize = 120.f;

/// One large picture that swells and fades where it stands.
ParticleStyle Flash(Sprite sprite, Color color = Color::White()) {
    // The burst of 1 is also how `Vfx` recognises a flash. Equal ends in the ranges leave nothing
    // to chance: the picture lives 0.35 and grows from 240 to 240 * 1.7 = 408.
    return {.sprite = std::move(sprite),
            .burst = 1,
            .lifetime = {0.35f, 0.35f},
            .size = {240, 240},
            .speed = {0, 0},
            .endScale = 1.7f,
            .startColor = color,
            .endColor = color};
}

/// Pieces that fly apart and fall.
ParticleStyle Debris(Sprite sprite, int count) {
    // A `count` of 1 would be treated as a flash by `Vfx` and start from the centre point. Fields
    // not named here keep the defaults of `ParticleStyle`.
    return {.sprite = std::move(sprite),
            .burst = count,
            .size = {36, 72},
            .speed = {350, 800},
            .spin = {-360, 360},
            .gravity = {0, -1100}};
}

/// Pieces that drift up, or down.
ParticleStyle Drift(Sprite sprite, float direction, Color color = Color::White()) {
    // Half the width of the fan, in degrees: upward pieces leave between 50 and 130, downward ones
    // between 230 and 310.
    constexpr float Spread = 40.f;
    return {.sprite = std::move(sprite),
            .burst = 10,
            .lifetime = {0.6f, 1.f},
            .size = {36, 76},
            .speed = {140, 420},
            .direction = {direction - Spread, direction + Spread},
            .drag = 1.2f,
            .endScale = 0.7f,
            .startColor = color,
            .endColor = color};
}

// Every effect needs a branch here. The flash stands before the pieces, so its emitter is added
// first and the pieces come in front of it.
std::vector<ParticleStyle> LayersOf(std::string_view name) {
    constexpr float Up = 90.f;
    constexpr float Down = 270.f;
    const Sprite glow("particles/glow");
    const Sprite ring("particles/ring");
    const Sprite spark("particles/spark");

    if (name == "Slash")
        return {Flash(Sprite("particles/slash"))};
    if (name == "Hit")
        return {Flash(glow, Theme::Bad), Flash(Sprite("particles/slash")), Debris(Sprite("particles/hit"), 14)};
    if (name == "ShieldHit")
        return {Flash(Sprite("particles/shield_ring")), Debris(spark, 8)};
    if (name == "ShieldBreak")
        return {Flash(Sprite("particles/shield_ring")), Debris(Sprite("particles/shield_shard"), 16)};
    if (name == "Heal")
        return {Flash(glow, Theme::Good), Drift(Sprite("particles/heal"), Up)};
    if (name == "Stamina")
        return {Flash(ring, Theme::Good), Drift(Sprite("particles/stamina"), Up)};
    if (name == "Sparkle")
        return {Flash(ring, Theme::Gold), Drift(spark, Up, Theme::Gold)};
    if (name == "Hex")
        return {Flash(ring, Theme::Arcane), Drift(spark, Down, Theme::Arcane)};
    if (name == "Shackle")
        return {Flash(Sprite("particles/chain")), Debris(spark, 8)};
    if (name == "Venom")
        return {Flash(glow, Theme::Arcane), Drift(Sprite("particles/venom"), Up)};
    // An unknown name is logged and gives no layers, so the caller still receives a valid node,
    // only without emitters.
    Log::Error("There is no visual effect named \"{}\"", name);
    return {};
}

} // namespace

Node& Vfx(Node& parent, std::string_view name) {
    Node& effect = Overlay(parent, std::string(name), Anchor::Centre(SourceSize, SourceSize));
    effect.Add<DestroyObject>();
    // The loop keeps the returned vector alive until it ends, and nothing else uses it, so each
    // style can be moved into its emitter.
    for (ParticleStyle& layer : LayersOf(name)) {
        const bool isFlash = layer.burst == 1;
        // A flash gets an area of size zero, so that its one picture appears exactly in the
        // middle. Other layers get the whole square, so that their pieces do not all start at one
        // point.
        effect.AddChild("Layer", isFlash ? Anchor::Centre(0, 0) : Anchor::Stretch())
            .Add<ParticleEmitter>(std::move(layer));
    }
    return effect;
}

} // namespace Kestrun::Kit
