#pragma once

#include "debug/gui/ImmediateGui.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Kestrun::Debugs {

/// A developer's window for changing the player's state on the spot: a column of categories, and beside it the
/// controls of the selected one. It never consults the debug switch.
class DebugWindow final : public ImmediateGui {
public:
    /// The skin's font size and scrollbar are meant for a screen this wide.
    static constexpr float ReferenceWidth = 720.f;

    struct Columns {
        float categoryListWidth;
        float contentWidth;
    };

    /// Where it is drawn. Its own node has to cover this, to get the touches.
    Ref<Node> boundingBox;
    std::optional<GuiSkin> skin;
    float fontSizeMultiplier = 2.f;
    /// The name of the scene in which it draws nothing, since the save is not loaded yet.
    std::string gameLoader;
    Color selectedColor{0.82f, 1.f, 0.37f, 1.f};

    /// The skin as it is used on a screen of this width. The stand-in for a missing one is not scaled.
    GuiSkin ScaledSkin(float screenWidth) const;
    static Columns Divide(float windowWidth, float scrollbarWidth);

private:
    void OnGui(Gui& gui) override;
    GuiSkin Skin() const override;
    bool IsShown() const override;

    void DrawCategoryList(Gui& gui);

    std::size_t categoryIndex = 0;
    std::optional<float> categoryScroll;
};

} // namespace Kestrun::Debugs
