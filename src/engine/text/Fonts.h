#pragma once

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <filesystem>
#include <memory>

namespace Engine {

class Typeface;

/// The game's typefaces, each opened when first needed, and the letters rasterised from them.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder);
    ~Fonts();

    /// The application's own, which reads resources/fonts/.
    static Fonts& Shared();

    /// The typeface that sets this letter in this font. Throws std::runtime_error if its file is missing.
    Typeface& For(Font font, char32_t code);

    GlyphAtlas& Atlas() { return atlas; }

private:
    Typeface& Face(Font font);

    std::filesystem::path folder;
    std::array<std::unique_ptr<Typeface>, 3> faces;
    GlyphAtlas atlas;
};

} // namespace Engine
