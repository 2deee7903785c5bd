/*
 * Keeps a list of short-lived particles, moves them on game time and draws each as a tinted sprite
 * or a soft dot. Enabling throws the burst through Emit; OnUpdate adds the steady flow, moves and
 * ages everything, then drops what has outlived its lifetime. Draw changes no particle: it works
 * out colour, size, fade and turn from the age.
 */
#include "engine/widgets/graphics/ParticleEmitter.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

/// The last part of a particle's life, over which it fades.
constexpr float FadingShare = 0.4f;

/// A soft dot one unit across: a solid core and the fringe around it.
constexpr float DotFringe = 0.3f;
// The corners lie about 0.2 from the middle and the fringe adds 0.3, which makes a radius of 0.5.
constexpr std::array<Vec2, 8> DotCore{{{0.2f, 0.f},
                                       {0.14f, 0.14f},
                                       {0.f, 0.2f},
                                       {-0.14f, 0.14f},
                                       {-0.2f, 0.f},
                                       {-0.14f, -0.14f},
                                       {0.f, -0.2f},
                                       {0.14f, -0.14f}}};

// Seeds each emitter with a different number, so that two of the same style do not throw the same
// spray.
AppWide<std::uint64_t> emittersMade;

} // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style)
    : style(std::move(style)), picture(SpriteCache::Shared().Find(this->style.sprite)), random(++*emittersMade) {}

void ParticleEmitter::Emit(int count) {
    const Rect area = GetNode().LocalRect();
    for (int made = 0; made < count; ++made) {
        const float angle = glm::radians(Pick(style.direction));
        particles.push_back({.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})},
                             .velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(style.speed),
                             .size = Pick(style.size),
                             .spin = Pick(style.spin),
                             .lifetime = Pick(style.lifetime)});
    }
}

void ParticleEmitter::OnUpdate() {
    const float seconds = Time::DeltaTime();
    // Fractions carry over between frames: at 50 a second and 0.016 s a frame, 0.8 throws none,
    // then 1.6 throws one and leaves 0.6.
    owed += style.perSecond * seconds;
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);

    // Exponential, so that drag takes the same share of speed over a second however many frames it
    // is split into.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    const auto died =
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Something must have died in this very update, so an emitter that has thrown nothing yet
    // stays.
    if (died > 0 && particles.empty() && style.destroyWhenDone && style.perSecond == 0.f)
        GetNode().Destroy();
}

void ParticleEmitter::Draw(Painter& painter) {
    if (style.additive)
        painter = painter.WithBlend(Blend::Additive);
    const Vec2 shape = picture ? picture->Size() : Vec2(1.f);
    const float longSide = std::max(shape.x, shape.y);
    // The longer side becomes one unit, so a 200 by 100 sprite spans 1 by 0.5 before the
    // particle's size scales it.
    const Vec2 half = shape / (2.f * longSide);
    Texture* const texture = picture ? &painter.Raster(*picture, style.size.max / longSide) : nullptr;

    for (const Particle& particle : particles) {
        const float spent = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.f, style.endScale, spent);
        if (!(size > 0.f))
            continue;
        Color color = Lerp(style.startColor, style.endColor, spent) * GetColor();
        // Full until 60% of the life is spent; at 80% it is 0.2 / 0.4, or half.
        color.a *= Clamp01((1.f - spent) / FadingShare);

        const Painter own =
            painter.WithTransform(Transform::From(particle.position, particle.spin * particle.age, Vec2(size)));
        if (texture)
            own.Quad({-half, half}, own.Shade(color), texture);
        else
            own.Convex(DotCore, color, DotFringe);
    }
}

} // namespace Engine
