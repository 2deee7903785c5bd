#pragma once

#include "localization/labels/FontLabel.h"

#include <string>
#include <string_view>
#include <vector>

namespace Havlo::Localization {

/// Makes a font label show a translation too, at the size that the translation asks for.
template <class FontLabelType>
class LocalizedLabelOf : public FontLabelType, public ILocalizedLabel {
public:
    using ILocalizedLabel::Refresh;

    void Refresh() override;
    void Refresh(bool clearExplicit) override;
    void Refresh(std::string id) override;
    void Refresh(std::string id, std::vector<std::string> locParams) override;
    void RefreshParams(std::vector<std::string> locParams) override;
    void RefreshExplicit(std::string text) override;

    bool IsReferenceSizeMatched() const override;
    void MatchReferenceSizeToCurrent() override;

    /// What is on show.
    std::string GetText() const;
    virtual std::string_view GetTag() const { return "[LocalizedLabel] "; }

    /// While it is empty the text is left alone.
    std::string localizationId;
    std::vector<std::string> localizationParams;
    /// The font size for a `sizeMod` of 1.
    float referenceSize = 1.f;

protected:
    /// Whether the text chooses its own size, so that the size says nothing about the reference.
    virtual bool SizesItself() const { return false; }

private:
    void RefreshText();
    float ScaledSize() const;

    bool isExplicitlySet = false;
    float currentSizeMod = 1.f;
};

extern template class LocalizedLabelOf<FontLabel>;
extern template class LocalizedLabelOf<TMFontLabel>;
extern template class LocalizedLabelOf<RichTextFontLabel>;

using LocalizedLabel = LocalizedLabelOf<FontLabel>;
using TMLocalizedLabel = LocalizedLabelOf<TMFontLabel>;

/// The localized label of text with markup, which may shrink to fit.
class RichTextLocalizedLabel final : public LocalizedLabelOf<RichTextFontLabel> {
public:
    std::string_view GetTag() const override { return "[RichTextLocalizedLabel] "; }

private:
    bool SizesItself() const override;
};

/// For layouts: ties a text to a translation and shows it at once. The text's present size becomes the reference.
RichTextLocalizedLabel& Localize(Text& text, std::string id, std::vector<std::string> params = {});

} // namespace Havlo::Localization

namespace Kestrun {
using Havlo::Localization::Localize;
using Havlo::Localization::RichTextLocalizedLabel;
} // namespace Kestrun
