/*
 * Builds the light around a chest from a glow with turning rays and from particle emitters, each
 * hung on a node of its own under the given parent. No state is kept here. The burst and the list
 * of its pictures share two constants, so a picture added to the burst must be added to the list
 * as well.
 */
#include "screens/chests/ChestLights.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/ParticleEmitter.h"
#include "ui/kit/Kit.h"

namespace Kestrun {

namespace {

constexpr const char* RingPicture = "particles/ring";
constexpr const char* StarPicture = "particles/star";

// The sign of the speed gives the direction and its size the duration, so it must not be zero. A
// speed of -10 makes a turn of -360 degrees in 36 seconds; 6 makes one of 360 in 60 seconds.
void BuildRays(Node& halo, float alpha, float degreesPerSecond) {
    constexpr float FullTurn = 360.f;
    Image& rays = Kit::Icon(halo, "Rays", Sprite("ui/rays"), Anchor::Stretch());
    rays.SetColor(Theme::Gold.WithAlpha(alpha));
    rays.SetAdditive(true);
    // A full turn at an even pace ends at the angle where it began, so the endless loop shows
    // neither a jump nor a pause.
    Tween::Rotate(rays.GetNode(), std::copysign(FullTurn, degreesPerSecond), FullTurn / std::abs(degreesPerSecond))
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

} // namespace

Node& BuildChestHalo(Node& parent, float diameter) {
    Node& halo = Kit::Overlay(parent, "Halo", Anchor::Centre(diameter, diameter));
    // The margin follows the diameter: 380 gives 38.
    Kit::Glow(halo, "Glow", Color::Hex(0xFF9A3C, 0.5f), Anchor::Stretch(diameter * 0.1f)).SetAdditive(true);
    // The two sets turn against each other, drifting apart by 16 degrees a second, so the pattern
    // keeps changing. The fainter one is the slower.
    BuildRays(halo, 0.5f, -10.f);
    BuildRays(halo, 0.2f, 6.f);
    return halo;
}

Node& BuildChestSparkles(Node& parent, const Anchor& area) {
    Node& node = Kit::Overlay(parent, "Sparkles", area);
    // The burst of 4 keeps the area from starting empty. After that, 7 a second with lives of 1 to
    // 1.8 seconds keep about 7 to 13 alive. Directions lie within 20 degrees of straight up.
    node.Add<ParticleEmitter>(ParticleStyle{.sprite = Sprite("particles/spark"),
                                            .burst = 4,
                                            .perSecond = 7.f,
                                            .lifetime = {1.f, 1.8f},
                                            .size = {24.f, 64.f},
                                            .speed = {20.f, 70.f},
                                            .direction = {70.f, 110.f},
                                            .spin = {-60.f, 60.f},
                                            .drag = 0.f,
                                            .startColor = Theme::Ivory,
                                            .endColor = Theme::Gold,
                                            .additive = true});
    return node;
}

// The spark is not listed, since it belongs to the lasting sparkles and not to the burst.
std::vector<Sprite> BurstPictures() {
    return {Sprite(RingPicture), Sprite(StarPicture)};
}

void BurstFromChest(Node& parent) {
    // A single particle that stands still and swells from 400 to 2000 over its 0.55 seconds. Both
    // ends of its ranges are equal, so that each burst has the same ring.
    Kit::Overlay(parent, "Ring", Anchor::Centre(1, 1))
        .Add<ParticleEmitter>(ParticleStyle{.sprite = Sprite(RingPicture),
                                            .burst = 1,
                                            .lifetime = {0.55f, 0.55f},
                                            .size = {400.f, 400.f},
                                            .speed = {0.f, 0.f},
                                            .endScale = 5.f,
                                            .startColor = Theme::Ivory,
                                            .endColor = Theme::Gold,
                                            .additive = true});
    // The stars fan out up to 42 degrees to either side of straight up. Gravity turns them within
    // their lives: the slowest, at 900 against a pull of 1500, stops rising after 0.6 seconds at
    // most, while the shortest life is 1 second.
    Kit::Overlay(parent, "Stars", Anchor::Centre(320, 40).At(0, 40))
        .Add<ParticleEmitter>(ParticleStyle{.sprite = Sprite(StarPicture),
                                            .burst = 70,
                                            .lifetime = {1.f, 1.9f},
                                            .size = {40.f, 100.f},
                                            .speed = {900.f, 2900.f},
                                            .direction = {48.f, 132.f},
                                            .spin = {-300.f, 300.f},
                                            .gravity = {0.f, -1500.f},
                                            .drag = 1.2f,
                                            .endScale = 0.6f,
                                            .startColor = Theme::Ivory,
                                            .endColor = Theme::Gold});
}

} // namespace Kestrun
