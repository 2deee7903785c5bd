/*
 * Names the stored fields of a language's fonts to an Archive; keeperName and fontName together
 * pick an entry of the settings' customFonts.
 */
#include "localization/LanguageResource.h"

#include "utility/serialization/Archive.h"

namespace Havlo::Localization {

void LanguageResource::CustomFontName::Describe(Archive& archive) {
    archive.Field("keeperName", keeperName);
    archive.Field("fontName", fontName);
}

void LanguageResource::Describe(Archive& archive) {
    archive.Field("fontName", fontName);
    archive.Field("customFontNames", customFontNames);
}

} // namespace Havlo::Localization
