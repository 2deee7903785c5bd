#pragma once

#include "localization/fonts/FontAsset.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Havlo::Localization::Support {

/// Holds the current language's fonts for one kind of text.
class CustomFontKeeper {
public:
    virtual ~CustomFontKeeper() = default;

    /// The keeper of that class name, or none.
    static std::unique_ptr<CustomFontKeeper> Create(std::string_view className);

    virtual std::string_view Name() const = 0;
    /// The path starts at the resources.
    virtual void LoadFont(std::string_view path) = 0;
    virtual void UnloadAllFonts() = 0;
};

/// Holds the one font of rich-text labels.
class RichTextFontKeeper final : public CustomFontKeeper {
public:
    static constexpr std::string_view Key = "richtext";

    const std::optional<FontAsset>& Font() const { return font; }

    std::string_view Name() const override { return Key; }
    void LoadFont(std::string_view path) override;
    void UnloadAllFonts() override { font.reset(); }

private:
    std::optional<FontAsset> font;
};

} // namespace Havlo::Localization::Support
