#include "engine/text/Typeface.h"

#include "engine/render/Sdl.h"
#include "engine/storage/Files.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

namespace {

/// Large enough that rounding to whole pixels does not show.
constexpr int MeasuringSize = 1000;
/// An advance or kerning not measured yet; none that is measured is NaN.
constexpr float Unmeasured = std::numeric_limits<float>::quiet_NaN();

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Read from memory, as each letter would otherwise cost a few calls to the system.
OpenFont Open(const std::string& bytes, const std::filesystem::path& file) {
    OpenFont font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MeasuringSize),
                  &TTF_CloseFont);
    if (!font)
        throw std::runtime_error(fmt::format("Cannot open the font {}", file.string()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The spaces around the letters keep their overhangs out of the measure.
int MeasureSpaced(TTF_Font* font, std::u32string_view codes) {
    std::string text = " ";
    for (const char32_t code : codes)
        Utf8::Append(text, code);
    text += ' ';
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// A font that keeps the letters that it has loaded until its size or its outline changes.
class SizedFont {
public:
    SizedFont(const std::string& bytes, const std::filesystem::path& file) : font(Open(bytes, file)) {}

    TTF_Font* At(int pixelsPerEm, int outline) {
        if (pixelsPerEm != size) {
            size = pixelsPerEm;
            TTF_SetFontSize(font.get(), size);
        }
        if (outline != stroke) {
            stroke = outline;
            TTF_SetFontOutline(font.get(), stroke);
        }
        return font.get();
    }

private:
    OpenFont font;
    int size = MeasuringSize;
    int stroke = 0;
};

/// A letter with its own fonts, the letter itself at `drawing`'s size and its outline at `stroking`'s.
Typeface::Glyph Rasterise(SizedFont& drawing, SizedFont& stroking, char32_t code, int pixelsPerEm, int outline) {
    // The letter itself is loaded either way: its outline is usually followed by it.
    TTF_Font* const font = drawing.At(pixelsPerEm, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Pixels pen = Pixels(std::max(-left, 0), std::max(top, TTF_FontAscent(font))) + outline;

    TTF_Font* const drawn = outline > 0 ? stroking.At(pixelsPerEm, outline) : font;
    const Sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(drawn, code, {255, 255, 255, 255}));
    return {Sdl::ToBitmap(surface), pen};
}

} // namespace

struct Typeface::Handles {
    // Every font is opened here and closed with it, on the main thread: the font library lets two threads use fonts
    // of their own at once, as long as one thread opens and closes them all.
    explicit Handles(const std::filesystem::path& file)
        : bytes(Files::ReadAllText(file)),
          measuring(Open(bytes, file)),
          drawing(bytes, file),
          stroking(bytes, file),
          drawingInBackground(bytes, file),
          strokingInBackground(bytes, file) {}

    FontLibrary library;
    /// Outlives the fonts that read it.
    std::string bytes;
    OpenFont measuring;
    /// Letters and their metrics, and outlines, each at the size of the last one drawn.
    SizedFont drawing;
    SizedFont stroking;
    /// The same, for the thread that makes letters in the background.
    SizedFont drawingInBackground;
    SizedFont strokingInBackground;
};

Typeface::Typeface(const std::filesystem::path& file)
    : handles(std::make_unique<Handles>(file)),
      asciiAdvances(Ascii, Unmeasured),
      asciiKernings(Ascii * Ascii, Unmeasured) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(handles->measuring.get(), code) != 0;
}

float Typeface::Advance(char32_t code) {
    if (code < Ascii) {
        float& kept = asciiAdvances[code];
        if (std::isnan(kept))
            kept = MeasureAdvance(code);
        return kept;
    }
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew)
        entry->second = MeasureAdvance(code);
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // Letters are drawn one by one, so the narrower width of an "fi" or "fl" ligature must not count as kerning.
    if (left == U'f' || left == U' ' || right == U' ')
        return 0.f;
    if (left < Ascii && right < Ascii) {
        float& kept = asciiKernings[left * Ascii + right];
        if (std::isnan(kept))
            kept = MeasureKerning(left, right);
        return kept;
    }
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew)
        entry->second = MeasureKerning(left, right);
    return entry->second;
}

float Typeface::MeasureAdvance(char32_t code) const {
    int advance = 0;
    TTF_GlyphMetrics32(handles->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / MeasuringSize;
}

// SDL_ttf applies the kerning of modern fonts only to whole strings.
float Typeface::MeasureKerning(char32_t left, char32_t right) {
    const int together = MeasureSpaced(handles->measuring.get(), std::u32string{left, right}) + SpacedWidth(U"");
    const int apart = SpacedWidth(std::u32string{left}) + SpacedWidth(std::u32string{right});
    return static_cast<float>(together - apart) / MeasuringSize;
}

bool Typeface::MeasureAhead(std::u32string_view letters, std::size_t rankSum,
                            std::chrono::steady_clock::time_point end) {
    const std::size_t count = letters.size();
    while (aheadSum < std::min(2 * count - 1, rankSum)) {
        const std::size_t last = std::min(aheadSum, count - 1);
        aheadLeft = std::max(aheadLeft, aheadSum >= count ? aheadSum - count + 1 : 0);
        if (aheadLeft > last) {
            ++aheadSum;
            aheadLeft = 0;
            continue;
        }
        if (std::chrono::steady_clock::now() >= end)
            return true;
        const char32_t left = letters[aheadLeft];
        const char32_t right = letters[aheadSum - aheadLeft++];
        Advance(left);
        Advance(right);
        Kerning(left, right);
    }
    return false;
}

int Typeface::SpacedWidth(const std::u32string& codes) {
    const auto [entry, isNew] = spacedWidths.try_emplace(codes);
    if (isNew)
        entry->second = MeasureSpaced(handles->measuring.get(), codes);
    return entry->second;
}

Typeface::Glyph Typeface::Rasterise(char32_t code, int pixelsPerEm, int outline) {
    return Engine::Rasterise(handles->drawing, handles->stroking, code, pixelsPerEm, outline);
}

Typeface::Glyph Typeface::RasteriseInBackground(char32_t code, int pixelsPerEm, int outline) {
    return Engine::Rasterise(handles->drawingInBackground, handles->strokingInBackground, code, pixelsPerEm, outline);
}

} // namespace Engine
