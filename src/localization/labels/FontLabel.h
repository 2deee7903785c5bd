#pragma once

#include "engine/widgets/graphics/Text.h"
#include "localization/fonts/FontAsset.h"
#include "localization/labels/LabelInterfaces.h"
#include "utility/Prelude.h"

#include <optional>
#include <string>

namespace Havlo::Localization {

/// Keeps a text in the font of the current language, from its start and on `LocalizationManager::ForceRefreshLabels`.
class FontLabelBase : public Component, public IFontLabel {
public:
    Text* Display() const { return display; }
    Node& GetTransform() const override { return GetNode(); }

    void Refresh() override;
    /// A hook for authoring tools. The running game has no use for it.
    void EditorRefresh() {}

    /// The text on the same node. Without one the label does nothing.
    Ref<Text> display;

protected:
    virtual void RefreshFont() = 0;

    /// None means the game's own typefaces, as does their body face: a heading then stays a heading.
    void ApplyFont(const std::optional<FontAsset>& asset);

private:
    void OnStart() override { Refresh(); }

    /// What the layout chose, while a language's font stands in for it.
    std::optional<Font> authoredFont;
};

/// For plain interface text.
class FontLabel : public FontLabelBase {
protected:
    void RefreshFont() override;
};

/// For text that stands in the scene, which takes the same font as plain text.
class TMFontLabel : public FontLabel {};

/// For text with markup and inline pictures. Its font is the rich-text keeper's, and stays if that has none.
class RichTextFontLabel : public FontLabelBase {
public:
    void SetLabelText(std::string text);

protected:
    void RefreshFont() override;
};

} // namespace Havlo::Localization
