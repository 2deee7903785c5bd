#pragma once

#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/render/Graphic.h"

#include <vector>

namespace Engine {

class Picture;

/// What an emitter throws, and how. Lengths are in the node's units, times in seconds, angles in degrees.
struct ParticleStyle {
    /// Each particle takes a value between the two.
    struct Range {
        float min = 0.f;
        float max = 0.f;
    };

    /// None draws soft dots.
    Sprite sprite;
    /// How many are thrown at once whenever the emitter is enabled.
    int burst = 16;
    /// How many more follow in each second, for as long as it is enabled.
    float perSecond = 0.f;

    Range lifetime{0.5f, 0.8f};
    Range size{24.f, 44.f};
    Range speed{200.f, 500.f};
    /// Counter-clockwise from the right: 90 is up.
    Range direction{0.f, 360.f};
    Range spin{0.f, 0.f};
    Vec2 gravity{0.f};
    /// How quickly they lose speed; 0 not at all.
    float drag = 2.f;

    /// What a particle's size has been multiplied by when it dies. It also fades out.
    float endScale = 0.4f;
    Color startColor;
    Color endColor;
    bool additive = false;

    /// Destroys the emitter's node after the last particle, unless `perSecond` keeps it going.
    bool destroyWhenDone = true;
};

/// Throws particles from random points of its node's rectangle, on game time. It leaves the game's random source alone.
class ParticleEmitter final : public Graphic {
public:
    explicit ParticleEmitter(ParticleStyle style);

    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;
    float Overhang() const override { return Unbounded; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0.f;
        float spin = 0.f;
        float lifetime = 0.f;
        float age = 0.f;
    };

    void OnEnable() override { Emit(style.burst); }
    void OnDisable() override { particles.clear(); }
    void OnUpdate() override;
    float Pick(ParticleStyle::Range range) { return Lerp(range.min, range.max, random.Value()); }

    ParticleStyle style;
    Picture* picture;
    SeededRandom random;
    std::vector<Particle> particles;
    /// The part of a particle that the steady flow still owes.
    float owed = 0.f;
};

} // namespace Engine
