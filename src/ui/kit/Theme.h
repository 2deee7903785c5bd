#pragma once

#include "engine/text/TextStyle.h"
#include "utility/Prelude.h"

#include <array>

/// The game's colours, sizes and kinds of lettering. Lengths are in canvas units.
namespace Kestrun::Theme {

inline constexpr Color Ink = Color::Hex(0x140F20);
inline constexpr Color Ivory = Color::Hex(0xFBF3DF);
inline constexpr Color Muted = Color::Hex(0xBDB3E0);
inline constexpr Color Faint = Color::Hex(0x857CA6);
inline constexpr Color Gold = Color::Hex(0xF5C860);
inline constexpr Color Good = Color::Hex(0x8BE88F);
inline constexpr Color Bad = Color::Hex(0xFF7D6E);
inline constexpr Color Cool = Color::Hex(0x8FD0FF);
inline constexpr Color Arcane = Color::Hex(0xC9A4FF);
/// Over whatever lies behind a window.
inline constexpr Color Shade = Color::Hex(0x08050F, 0.78f);

inline constexpr float SmallGap = 12.f;
inline constexpr float Gap = 24.f;
/// Inside a panel's edge.
inline constexpr float Inset = 32.f;
/// From the screen's edge.
inline constexpr float Margin = 36.f;

/// Nothing that is touched is smaller, and no text.
inline constexpr float MinTouchSize = 90.f;
inline constexpr float MinTextSize = 30.f;

inline constexpr float ButtonWidth = 400.f;
inline constexpr float ButtonHeight = 124.f;
inline constexpr float ControlHeight = 100.f;
inline constexpr float IconSize = 80.f;
inline constexpr float TileSize = 170.f;
/// How far a selected tab stands out of its row.
inline constexpr float TabRise = 30.f;
inline constexpr float BarHeight = 48.f;
inline constexpr float WindowWidth = 960.f;

/// The hues in which tiles, cards, bars, badges and ribbons come.
enum class Tone { Night, Gold, Red, Green, Blue, Purple, Gray };

/// How a label is lettered. Vary one of those below: `Theme::Body.Left().Tinted(Theme::Gold)`.
struct Lettering {
    Font font;
    float size;
    Color color = Ivory;
    bool wraps = false;
    TextAlign align = TextAlign::Centre;

    constexpr Lettering Sized(float value) const { return {font, value, color, wraps, align}; }
    constexpr Lettering Tinted(Color value) const { return {font, size, value, wraps, align}; }
    constexpr Lettering Wrapped() const { return {font, size, color, true, align}; }
    constexpr Lettering Aligned(TextAlign value) const { return {font, size, color, wraps, value}; }
    constexpr Lettering Left() const { return Aligned(TextAlign::Left); }
    constexpr Lettering Right() const { return Aligned(TextAlign::Right); }
};

// One line each; it shrinks where it does not fit.
inline constexpr Lettering Display{Font::Heading, 104.f, Gold};
inline constexpr Lettering Title{Font::Heading, 58.f};
inline constexpr Lettering Subtitle{Font::Heading, 44.f, Gold};
inline constexpr Lettering Strong{Font::Bold, 38.f};
inline constexpr Lettering Small{Font::Bold, MinTextSize};
inline constexpr Lettering Number{Font::Bold, 44.f};
inline constexpr Lettering BigNumber{Font::Bold, 72.f};
inline constexpr Lettering Action{Font::Bold, 48.f};

// These wrap.
inline constexpr Lettering Body{Font::Body, 38.f, Ivory, true};
inline constexpr Lettering Caption{Font::Body, 32.f, Muted, true};

/// All of the above.
inline constexpr std::array Letterings{Display, Title,     Subtitle, Strong, Small,
                                       Number,  BigNumber, Action,   Body,   Caption};

} // namespace Kestrun::Theme
