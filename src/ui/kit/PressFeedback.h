#pragma once

#include "utility/Prelude.h"

namespace Engine {
class CanvasGroup;
class Control;
class Image;
enum class ControlState;
} // namespace Engine

namespace Kestrun::Kit {

/// Shows a control's state on a raised plate: sunk while it is pressed, gray while it is disabled.
class PlateFeedback final : public Component {
public:
    struct Plates {
        Sprite raised;
        Sprite sunk;
    };

    PlateFeedback(Control& control, Image& plate, CanvasGroup& content, Plates plates);

private:
    void Show(ControlState state) const;

    Ref<Image> plate;
    Ref<CanvasGroup> content;
    Plates plates;
    Vec2 contentAtRest;
};

/// Shrinks its node a little while a control is pressed.
class DipFeedback final : public Component {
public:
    explicit DipFeedback(Control& control);

private:
    void Show(ControlState state);

    Vec2 scaleAtRest{1.f};
    bool dipped = false;
};

} // namespace Kestrun::Kit
