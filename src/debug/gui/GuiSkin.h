#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Kestrun::Debugs {

/// How an immediate-mode interface looks. Lengths are in world units.
struct GuiSkin {
    /// In resources/fonts/. Without one, the library's own small font is used.
    std::string fontFile;
    float fontSize = 13.f;
    float rowHeight = 24.f;
    float gap = 4.f;
    float rounding = 0.f;
    float scrollbarWidth = 30.f;
    Color text = Color::White();
    Color background = Color::Hex(0x101010);
    Color box = Color::Hex(0x303030);
    Color button = Color::Hex(0x505050);
    Color pressed = Color::Hex(0x808080);
};

} // namespace Kestrun::Debugs
