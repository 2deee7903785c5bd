#pragma once

#include "utility/Prelude.h"

#include <optional>

namespace Engine {
class Button;
class Graphic;
} // namespace Engine

namespace Kestrun {

/// Grays the graphic on its node when told to, and gives it back the look that it had at first.
class GrayableGraphic final : public Component {
public:
    /// The override tints the graphic while it is gray. Without a graphic on the node this does nothing.
    void SetGrayedOut(bool grayedOut, std::optional<Color> overrideColor = {});
    /// Remembers the graphic's look, unless that is done already.
    void TryInit();

private:
    void OnCreate() override { TryInit(); }

    Ref<Graphic> graphic;
    bool originallyGray = false;
    Color baseColor;
};

/// Sets the button's flag, and grays or restores every active `GrayableGraphic` at and below it. The kit's raised
/// buttons gray their own plate and label.
void SetButtonInteractable(Button& button, bool interactable);

} // namespace Kestrun
