#pragma once

#include "engine/base/Math.h"
#include "engine/base/OrderQueue.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <array>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Engine {

class Typeface;

/// Packs rasterised letters into a few large textures, so that a text is drawn in one batch.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a letter without ink.
        Texture* texture = nullptr;
        /// In ems from the pen.
        Rect bounds;
        /// At the corners `bounds.min` and `bounds.max`.
        Rect uv;
        /// Drawn while the letter is being made: the letter at another size, or nothing.
        bool isStandIn = false;
    };

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// A letter that is sharp at so many pixels to the em; with an `outline`, in ems, the stroke around it.
    Entry Find(Typeface& face, char32_t code, float pixelsPerEm, float outline);

    /// From now on a thread of its own makes the letters, and a frame spends next to no time on them. Until one is
    /// ready, `Find` gives a stand-in.
    void MakeInBackground();
    /// Whether a letter that was asked for is still on its way.
    bool IsMaking() const { return making && making->OnTheirWay() > 0; }
    /// Changes whenever letters made in the background join the atlas, so that what drew stand-ins draws again.
    int Arrivals() const { return arrivals; }

    /// Makes letters before they are drawn, for at most `budget`: the common ones, in every face, size and outline that
    /// has been drawn so far, then in those expected. In the background it only hands a few more to the thread that
    /// makes them. Returns whether any are left to make, or in the background to hand over.
    bool MakeAhead(std::chrono::microseconds budget);
    /// Lettering that is likely to be drawn, `size` canvas units to the em, with an `outline` in ems or none. Its
    /// letters are made ahead at the scale of the last frame.
    void Expect(Typeface& face, float size, float outline);
    /// Whether the last drawing needed letters that had not been made yet.
    bool DrewNewLetters() const { return newLettersDrawn > 0; }

    /// Takes in the letters made in the background, and starts afresh if it has grown too large. A frame is about to
    /// be drawn at `pixelsPerUnit`.
    void BeginFrame(float pixelsPerUnit);
    /// Changes whenever the entries found so far become invalid.
    int Generation() const { return generation; }
    /// That of the last frame drawn, or 0 before the first.
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    /// The face, pixels to the em and outline of letters.
    struct Style {
        Typeface* face;
        int em;
        int stroke;

        bool operator==(const Style&) const = default;
    };

    struct Expected {
        Typeface* face;
        float size;
        float outline;
    };

    /// The pixels to the em and stroke for a size and an outline.
    struct Sizing {
        float pixelsPerEm = std::numeric_limits<float>::quiet_NaN();
        float outline = 0.f;
        int em = 0;
        int stroke = 0;
    };

    using Key = std::tuple<const Typeface*, char32_t, int, int>;

    /// A letter of a face, which may be kept at several sizes and outlines.
    struct Letter {
        const Typeface* face;
        char32_t code;

        bool operator==(const Letter&) const = default;
    };
    struct LetterHash {
        std::size_t operator()(const Letter& letter) const {
            return std::hash<const Typeface*>{}(letter.face) ^ (std::size_t{letter.code} * 0x9E3779B97F4A7C15U);
        }
    };
    /// One size and outline of a letter, made or on its way.
    struct Sized {
        int em;
        int stroke;
        Entry entry;
        bool made;
    };

    /// The inked part of a rasterised letter, and where the pen stands from its top left corner.
    struct Ink {
        Coverage coverage;
        Pixels pen{0};
    };

    /// A letter to make in the background.
    struct Order {
        Style style;
        char32_t code;
    };

    /// Worked out once for the last two sizes and outlines asked for, as a text's letters come in one size, with or
    /// without their outline.
    Style StyleFor(Typeface& face, float pixelsPerEm, float outline);
    void Note(const Style& style);
    /// Rasterises a letter at `em` pixels to the em, with a stroke of so many pixels, and packs it.
    Entry Make(Typeface& face, char32_t code, int em, int stroke);
    void Queue(const Style& style, char32_t code);
    /// On the thread that makes letters, with fonts of its own.
    static Ink MakeInk(const Order& order);
    void TakeInMade();
    Entry StandInFor(const Key& key) const;
    const Sized* SizedAs(const Key& key) const;
    const Entry& Keep(const Key& key, const Entry& entry, bool made = true);
    static Ink CutOut(const Bitmap& glyph, Pixels pen);
    Entry Add(const Ink& ink, int pixelsPerEm);
    Pixels Allocate(Pixels size);
    Coverage NewPage();

    // Looked up for every letter of a text that is drawn anew, or again while letters are on their way, so by hashing;
    // a letter has few sizes.
    std::unordered_map<Letter, std::vector<Sized>, LetterHash> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    Pixels cursor{0};
    int shelfHeight = 0;
    int generation = 0;

    std::array<Sizing, 2> lastSizings;
    std::vector<Style> styles;
    std::vector<Expected> expected;
    float pixelsPerUnit = 0.f;
    /// How far making ahead has come: the first common letter of the share, the style, and the letter; and how many
    /// styles there were when the round began.
    std::size_t aheadShare = 0;
    std::size_t aheadStyle = 0;
    std::size_t aheadLetter = 0;
    std::size_t roundStyles = 0;
    int newLettersDrawn = 0;

    int arrivals = 0;
    /// The next page, cleared in the background: the system takes a while to hand over so much fresh memory.
    std::future<Coverage> sparePage;
    // Last, so that its thread ends before the atlas that it works for.
    std::optional<OrderQueue<Order, Ink>> making;
};

} // namespace Engine
