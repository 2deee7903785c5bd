#include "engine/text/Fonts.h"

#include "engine/app/AppWide.h"
#include "engine/text/Typeface.h"

#include <optional>
#include <utility>

namespace Engine {

namespace {

constexpr std::array Files{"Cabin-SemiBold.otf", "Cabin-Bold.otf", "Vollkorn-Black.ttf"};

} // namespace

Fonts::Fonts(std::filesystem::path folder) : folder(std::move(folder)) {}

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
    return Face(font == Font::Heading ? Font::Bold : Font::Heading);
}

Typeface& Fonts::Face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces[index])
        faces[index] = std::make_unique<Typeface>(folder / Files[index]);
    return *faces[index];
}

} // namespace Engine
