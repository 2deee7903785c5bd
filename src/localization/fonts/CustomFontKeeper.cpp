/*
 * Builds a font keeper from its exact class name, and loads a shipped font into it, where a
 * missing file clears the previous font.
 */
#include "localization/fonts/CustomFontKeeper.h"

#include "localization/fonts/FontSearch.h"

namespace Havlo::Localization::Support {

std::unique_ptr<CustomFontKeeper> CustomFontKeeper::Create(std::string_view className) {
    if (className == "RichTextFontKeeper")
        return std::make_unique<RichTextFontKeeper>();
    return nullptr;
}

void RichTextFontKeeper::LoadFont(std::string_view path) {
    font = FontSearch::ShippedAt(path);
}

} // namespace Havlo::Localization::Support
