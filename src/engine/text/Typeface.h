#pragma once

#include "engine/render/Bitmap.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// One font file. It measures in ems, so that text breaks in the same places at every resolution.
class Typeface {
public:
    /// A letter in white, and where its pen stands on the baseline.
    struct Glyph {
        Bitmap bitmap;
        Pixels pen{0};
    };

    /// Throws std::runtime_error if the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool Has(char32_t code) const;
    float Advance(char32_t code);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);

    /// Measures the advances of `letters`, most used first, and the kerning of their pairs, the pairs of the most used
    /// first, until `end`: those whose letters' ranks add up to less than `rankSum`. Returns whether any of those are
    /// left. Call it with the same letters each time.
    bool MeasureAhead(std::u32string_view letters, std::size_t rankSum, std::chrono::steady_clock::time_point end);

    /// With an `outline` above 0, only a stroke reaching that many pixels to either side of the letter's edge.
    Glyph Rasterise(char32_t code, int pixelsPerEm, int outline);
    /// The same, with fonts of its own, for the one other thread that makes letters while this one measures and draws.
    Glyph RasteriseInBackground(char32_t code, int pixelsPerEm, int outline);

private:
    struct Handles;

    /// Of a letter or none between two spaces, as a pair is measured, for the many pairs that each letter is in.
    int SpacedWidth(const std::u32string& codes);

    float MeasureAdvance(char32_t code) const;
    float MeasureKerning(char32_t left, char32_t right);

    /// Most letters are plain ASCII, kept where they are found at once; shaping asks for each letter and pair.
    static constexpr char32_t Ascii = 128;

    std::unique_ptr<Handles> handles;
    std::vector<float> asciiAdvances;
    std::vector<float> asciiKernings;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<std::u32string, int> spacedWidths;
    /// How far measuring ahead has come: the sum of the ranks of a pair's letters, and the rank of its left letter.
    std::size_t aheadSum = 0;
    std::size_t aheadLeft = 0;
};

} // namespace Engine
