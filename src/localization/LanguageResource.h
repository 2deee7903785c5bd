#pragma once

#include "utility/Namespaces.h"

#include <string>
#include <vector>

namespace Utility::Serialization {
class Archive;
}

namespace Havlo::Localization {

/// One translation.
struct LocalizedText {
    std::string id;
    /// May hold numbered placeholders: "{0}", "{1}".
    std::string text;
    /// What labels multiply their font size by, for a text that is long in this language.
    float sizeMod = 1.f;
};

/// All the texts of a language, and the names of the fonts that can write them.
struct LanguageResource {
    struct CustomFontName {
        std::string keeperName;
        std::string fontName;

        void Describe(Archive& archive);
    };

    /// The font of plain-text labels.
    std::string fontName;
    std::vector<CustomFontName> customFontNames;
    std::vector<LocalizedText> localizedStrings;

    /// Lists the fonts only: the texts have files of their own.
    void Describe(Archive& archive);
};

} // namespace Havlo::Localization
