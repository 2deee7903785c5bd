/*
 * Picks the typeface for a letter and opens its file on first need. A font's value is its index in
 * the entries, which only grow at the end, so values handed out stay valid.
 */
#include "engine/text/Fonts.h"

#include "engine/app/AppWide.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {

namespace {

// In the order of the values of `Font`, which index the entries made from these.
constexpr std::array Files{"Cabin-SemiBold.otf", "Cabin-Bold.otf", "Vollkorn-Black.ttf"};

} // namespace

Fonts::Fonts(const std::filesystem::path& folder) {
    for (const char* file : Files)
        entries.push_back({folder / file});
}

// Needs the complete `Typeface`, which the header only declares.
Fonts::~Fonts() = default;

Fonts& Fonts::Shared() {
    static AppWide<std::optional<Fonts>> shared;
    std::optional<Fonts>& fonts = *shared;
    return fonts ? *fonts : fonts.emplace(Application::Current().ResourceFolder() / "fonts");
}

Typeface& Fonts::For(Font font, char32_t code) {
    if (code >= U'0' && code <= U'9')
        return Face(font == Font::Heading ? Font::Bold : font);
    Typeface& wanted = Face(font);
    if (code <= U'~' || wanted.Has(code))
        return wanted;
    // The fallback is returned without asking whether it has the letter.
    return Face(font == Font::Heading ? Font::Bold : Font::Heading);
}

Font Fonts::FromFile(const std::filesystem::path& file) {
    auto entry = std::ranges::find(entries, file, &Entry::file);
    if (entry == entries.end())
        entry = entries.insert(entry, Entry{file});
    return static_cast<Font>(entry - entries.begin());
}

// The pairs of a rank in every typeface before those of the next rank in any, as each typeface shows texts of its own.
bool Fonts::MeasureAhead(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    // Ranks start at 0, so with 3 letters the largest sum is 4, and a limit of 5 covers every
    // pair.
    const std::size_t allPairs = 2 * CommonLetters.size() - 1;
    for (;;) {
        // The sum stays as it is when time runs out, so the next call resumes there.
        if (std::ranges::any_of(entries, [this, end](const Entry& entry) {
                return entry.face && entry.face->MeasureAhead(CommonLetters, aheadRankSum, end);
            }))
            return true;
        if (aheadRankSum >= allPairs)
            return false;
        ++aheadRankSum;
    }
}

Typeface& Fonts::Face(Font font) {
    Entry& entry = entries.at(static_cast<std::size_t>(font));
    if (!entry.face)
        entry.face = std::make_unique<Typeface>(entry.file);
    return *entry.face;
}

} // namespace Engine
