/*
 * Adds translated text to the font labels. The overloads that take an id, parameters or a flag
 * store them and end in the plain `Refresh`, which updates the font and then the text. An explicit
 * text sets a flag that holds translations off until an overload clears it.
 */
#include "localization/labels/LocalizedLabel.h"

#include "localization/LocalizationManager.h"

#include <cmath>
#include <utility>

namespace Havlo::Localization {

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::Refresh() {
    FontLabelType::Refresh();
    RefreshText();
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::Refresh(bool clearExplicit) {
    if (clearExplicit)
        isExplicitlySet = false;
    Refresh();
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::Refresh(std::string id) {
    // The parameters of an earlier call stay and are used with the new id.
    localizationId = std::move(id);
    Refresh(true);
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::Refresh(std::string id, std::vector<std::string> locParams) {
    localizationId = std::move(id);
    RefreshParams(std::move(locParams));
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::RefreshParams(std::vector<std::string> locParams) {
    localizationParams = std::move(locParams);
    Refresh(true);
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::RefreshExplicit(std::string text) {
    // Set even when there is no text to write to. A later `Refresh(false)` then updates only the
    // font.
    isExplicitlySet = true;
    if (this->display)
        this->display->SetText(std::move(text));
}

template <class FontLabelType>
bool LocalizedLabelOf<FontLabelType>::IsReferenceSizeMatched() const {
    return !this->display || SizesItself() || this->display->Style().size == ScaledSize();
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::MatchReferenceSizeToCurrent() {
    // The inverse of `ScaledSize`: a size of 20 under a modifier of 0.5 makes the reference 40.
    if (this->display && !SizesItself())
        referenceSize = this->display->Style().size / currentSizeMod;
}

template <class FontLabelType>
std::string LocalizedLabelOf<FontLabelType>::GetText() const {
    return this->display ? this->display->GetText() : std::string();
}

template <class FontLabelType>
void LocalizedLabelOf<FontLabelType>::RefreshText() {
    if (!this->display || isExplicitlySet || localizationId.empty())
        return;
    const LocalizedText* entry = LocalizationManager::Get(localizationId);
    // An id without an entry leaves the size and modifier as they were.
    if (entry) {
        currentSizeMod = entry->sizeMod;
        // A text that shrinks to fit keeps the size it may grow back to.
        if (!SizesItself())
            this->display->SetFontSize(ScaledSize());
    }
    if (localizationParams.empty()) {
        // Every label of a page starts in the same frame: the entry found above is not looked up again.
        this->display->SetText(entry ? entry->text : LocalizationManager::GetText(localizationId));
        return;
    }
    const std::vector<FormatArgument> args(localizationParams.begin(), localizationParams.end());
    this->display->SetText(LocalizationManager::GetText(localizationId, args));
}

template <class FontLabelType>
float LocalizedLabelOf<FontLabelType>::ScaledSize() const {
    // Rounds down to a whole size: 30 at 0.75 is 22.5 and becomes 22.
    return std::floor(referenceSize * currentSizeMod);
}

// The template bodies are visible only here, so a label type used elsewhere needs its
// instantiation in this list to link.
template class LocalizedLabelOf<FontLabel>;
template class LocalizedLabelOf<TMFontLabel>;
template class LocalizedLabelOf<RichTextFontLabel>;

bool RichTextLocalizedLabel::SizesItself() const {
    return display->Style().minSize > 0.f;
}

RichTextLocalizedLabel& Localize(Text& text, std::string id, std::vector<std::string> params) {
    auto& label = text.GetNode().GetOrAdd<RichTextLocalizedLabel>();
    // The size is taken only while the label has no text. On a repeated call the text may be
    // scaled already: 30 at 0.5 shows 15, and 15 as the reference would then give 7.
    if (!label.display) {
        label.display = text;
        label.referenceSize = text.Style().size;
    }
    label.Refresh(std::move(id), std::move(params));
    return label;
}

} // namespace Havlo::Localization
