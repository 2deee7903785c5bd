#pragma once

#include "engine/base/Random.h"
#include "utility/EnumNames.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Utility::Extensions {

/// Picks give a copy of the element, so pick from a list of pointers to get at the original.
namespace IEnumerableExtensions {

/// Every element is as likely as the next. An empty sequence gives 0 or null, and draws no number.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> RandomElement(Sequence&& sequence) {
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(sequence), Engine::Random::Range(0, count));
}

/// An element is as likely as its share of the weights, which go by position. Throws if there are too few of those;
/// gives 0 or null if the draw falls on a surplus one.
template <std::ranges::forward_range Sequence, std::ranges::forward_range Weights>
std::ranges::range_value_t<Sequence> RandomElementByWeight(Sequence&& sequence, const Weights& weights) {
    if (std::ranges::distance(weights) < std::ranges::distance(sequence))
        throw std::out_of_range("There are fewer weights than elements.");

    float sum = 0.f;
    for (const auto weight : weights)
        sum += static_cast<float>(weight);
    const float target = sum * Engine::Random::Value();

    float reached = 0.f;
    auto weight = std::ranges::begin(weights);
    for (auto&& element : sequence) {
        reached += static_cast<float>(*weight++);
        // Meant: a target of exactly 0 picks the first element even if it weighs nothing.
        if (reached >= target)
            return element;
    }
    return {};
}

} // namespace IEnumerableExtensions

namespace ArrayExtensions {

template <std::ranges::random_access_range Array>
std::ranges::range_value_t<Array> GetRandom(const Array& array) {
    return IEnumerableExtensions::RandomElement(array);
}

/// In place, from the application's random source.
template <std::ranges::random_access_range Array>
Array& Shuffle(Array& array) {
    const auto first = std::ranges::begin(array);
    for (auto count = static_cast<int>(std::ranges::distance(array)); count > 1; --count)
        std::ranges::iter_swap(first + Engine::Random::Range(0, count), first + (count - 1));
    return array;
}

} // namespace ArrayExtensions

namespace ListExtensions {

/// In place, from the system's unpredictable source. No seed repeats it, so the rules use `ArrayExtensions::Shuffle`.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    std::ranges::shuffle(list, std::random_device());
}

} // namespace ListExtensions

namespace EnumExtensions {

template <NamedEnum E>
constexpr int Count() {
    return static_cast<int>(EnumValues<E>.size());
}

template <NamedEnum E>
E RandomEnum() {
    return IEnumerableExtensions::RandomElement(EnumValues<E>);
}

} // namespace EnumExtensions

} // namespace Utility::Extensions
