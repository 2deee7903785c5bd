#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A colour as it is stored in pictures and vertices, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(const Color& color) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is clamped to [0, 1], where adding a half rounds
        constexpr auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.f + 0.5f); };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    bool operator==(const Pixel&) const = default;
};

/// A size or a position in whole pixels. Positions count from the top left.
using Pixels = glm::ivec2;

/// The gray that is as bright as a colour.
constexpr Color Grayed(const Color& color) {
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, color.a};
}

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Pixels size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

    Pixels Size() const { return size; }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    Pixel At(Pixels position) const { return Row(position.y)[position.x]; }

    void TurnGray();
    /// Gives invisible pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedEdges();
    /// Throws std::runtime_error if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    Pixels size{0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
