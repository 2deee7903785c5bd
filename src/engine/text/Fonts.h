#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Typeface;

/// Those that text uses most, most used first: the letters made and measured ahead.
inline constexpr std::u32string_view CommonLetters =
    U"eotarsnihldcum.gwyfpbk0vSTCFBDAMHWxIERGYOPVNLKUzqjJQXZ123456789,!'?:%()-+/";

/// The game's typefaces, each opened when first needed, and the letters rasterised from them.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    /// The application's own, which reads resources/fonts/.
    static Fonts& Shared();

    /// The typeface that sets this letter in this font. Throws std::runtime_error if its file is missing.
    Typeface& For(Font font, char32_t code);

    /// The font of any file: one of the game's own, or a new value beyond those that `Font` names.
    Font FromFile(const std::filesystem::path& file);

    GlyphAtlas& Atlas() { return atlas; }

    /// Measures ahead how the common letters space in every typeface opened so far, for at most `budget`, so that
    /// shaping a new text seldom needs the font. Returns whether any are left to measure.
    bool MeasureAhead(std::chrono::microseconds budget);

private:
    struct Entry {
        std::filesystem::path file;
        std::unique_ptr<Typeface> face;
    };

    Typeface& Face(Font font);

    std::vector<Entry> entries;
    GlyphAtlas atlas;
    /// Every typeface has measured ahead the pairs whose letters' ranks add up to less than this.
    std::size_t aheadRankSum = 1;
};

} // namespace Engine
