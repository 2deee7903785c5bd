#pragma once

#include "debug/gui/GuiSkin.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kestrun::Debugs {

/// The controls of one immediate-mode pass, which stand one below the other in the order of the calls. Its places
/// count from the top left of the screen, y down.
class Gui {
public:
    using Action = std::function<void()>;

    /// A button, or without an action a box that only shows its text.
    struct Cell {
        std::string text;
        Action onPress{};
        Color tint = Color::White();
        /// 0 is an equal share of what the others in its row leave.
        float width = 0.f;
        /// 0 is the skin's row height.
        float height = 0.f;
    };

    /// A cell as it was laid out, in world space, even if it is scrolled out of view.
    struct Placed {
        std::string text;
        Color tint;
        Rect rect;
    };

    /// What a pass leaves behind.
    struct Outcome {
        std::vector<Placed> cells;
        /// The action of the button that was pressed. It runs after the pass, so it may change what the pass reads.
        Action pressed;
    };

    Gui(const GuiSkin& skin, Outcome& outcome) : skin(skin), outcome(outcome) {}

    /// Between world space and the GUI's, either way.
    static Vec2 Flip(Vec2 point);

    /// Every other call belongs inside one of these.
    void Area(const Rect& worldRect, const Action& content);
    /// A boxed column of the full height. What follows stands to its right.
    void SideColumn(float width, const Action& content);
    /// Takes the rest of the area, and follows its bar, the wheel and a dragging finger. It keeps `scroll`
    /// at how far down it is; clearing that sends it back to the top.
    void ScrollView(std::optional<float>& scroll, float contentWidth, const Action& content);

    void Row(const std::vector<Cell>& cells);
    void Box(std::string text) { Row({{std::move(text)}}); }
    void Button(std::string text, Action onPress) { Row({{std::move(text), std::move(onPress)}}); }
    void Space(float height);

private:
    void Place(const Cell& cell, Vec2 size);

    const GuiSkin& skin;
    Outcome& outcome;
    float rowWidth = 0.f;
};

} // namespace Kestrun::Debugs
