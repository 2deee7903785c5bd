#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Where random numbers come from. Tests put in one that gives the numbers they need.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform in [0, 1], both ends included.
    virtual float Value() = 0;
    /// Uniform in [min, max); `min` when that range is empty.
    virtual int Range(int min, int max) = 0;
};

/// The same seed gives the same numbers on every machine, which the standard distributions do not promise.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    float Value() override;
    int Range(int min, int max) override;

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The application's random source.
namespace Random {

/// Uniform in [0, 1], both ends included.
float Value();
/// Uniform in [min, max); `min` when that range is empty.
int Range(int min, int max);
/// Uniform in [min, max].
float Range(float min, float max);

void SetSource(std::unique_ptr<RandomSource> source);

} // namespace Random
} // namespace Engine
