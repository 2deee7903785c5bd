/*
 * Makes repeatable numbers from a 64-bit state and lets `Random` draw from whichever source the
 * application holds.
 */
#include "engine/base/Random.h"

#include "engine/app/Application.h"
#include "engine/base/Math.h"

namespace Engine {

// SplitMix64.
std::uint32_t SeededRandom::Next() {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = (state ^ (state >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

float SeededRandom::Value() {
    // 24 bits are what a float holds exactly, and dividing by the largest of them lets the result
    // reach 1.
    constexpr float Largest24Bit = 16777215.f;
    return static_cast<float>(Next() >> 8U) / Largest24Bit;
}

int SeededRandom::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened before subtracting, since the span from a very low `min` to a high `max` overflows
    // an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales by the top half of the product: for 0 to 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32U));
}

float Random::Value() {
    return Service<RandomSource>().Value();
}

int Random::Range(int min, int max) {
    return Service<RandomSource>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    Application::Current().Provide<RandomSource>(std::move(source));
}

} // namespace Engine
