#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Playtest {

/// The monkey's own random numbers, which go on across restarts and leave the game's alone.
class Whim {
public:
    explicit Whim(std::uint64_t seed) : numbers(~seed) {}

    bool Chance(float share) { return numbers.Value() < share; }
    /// Both ends are included.
    int Between(int least, int most) { return numbers.Range(least, most + 1); }
    float UpTo(float most) { return numbers.Value() * most; }
    Engine::Vec2 PointIn(const Engine::Rect& rect) {
        return rect.min + Engine::Vec2{UpTo(rect.Width()), UpTo(rect.Height())};
    }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return *(choices.begin() + numbers.Range(0, static_cast<int>(choices.size())));
    }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices.at(static_cast<std::size_t>(numbers.Range(0, static_cast<int>(choices.size()))));
    }

private:
    Engine::SeededRandom numbers;
};

} // namespace Playtest
