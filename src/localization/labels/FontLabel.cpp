/*
 * Puts the current language's font on a text and brings the authored one back when there is none.
 * `Refresh` checks for the text, so the steps behind it use `display` unchecked.
 */
#include "localization/labels/FontLabel.h"

#include "engine/text/Fonts.h"
#include "localization/LocalizationManager.h"

#include <utility>

namespace Havlo::Localization {

void FontLabelBase::Refresh() {
    if (display)
        RefreshFont();
}

void FontLabelBase::ApplyFont(const std::optional<FontAsset>& asset) {
    const Font font = asset ? Fonts::Shared().FromFile(asset->file) : Font::Body;
    if (font != Font::Body) {
        // Only the first switch saves the font; a second would otherwise save the previous
        // language's font as the authored one.
        authoredFont = authoredFont.value_or(display->Style().font);
        display->SetFont(font);
    } else if (authoredFont) {
        display->SetFont(*std::exchange(authoredFont, std::nullopt));
    }
}

void FontLabel::RefreshFont() {
    ApplyFont(LocalizationManager::CurrentFont());
}

void RichTextFontLabel::SetLabelText(std::string text) {
    if (display)
        display->SetText(std::move(text));
}

void RichTextFontLabel::RefreshFont() {
    using Support::RichTextFontKeeper;
    const auto* keeper = LocalizationManager::GetFontKeeper<RichTextFontKeeper>(RichTextFontKeeper::Key);
    if (keeper && keeper->Font())
        ApplyFont(keeper->Font());
}

} // namespace Havlo::Localization
