/*
 * Builds the two parts that windows share, a popping frame with a cross and an area that closes on
 * a tap; both close through the window's own CloseWindow, using a reference to it.
 */
#include "ui/windows/WindowLayout.h"

#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/effects/PopIn.h"

namespace Kestrun {

Kit::WindowParts BuildWindowFrame(Window& window, std::string_view titleId, const Kit::Place& place) {
    const auto frame = Kit::WindowFrame(window.GetNode(), "Frame", titleId, [&window] { window.CloseWindow(); }, place);
    frame.node.Add<PopIn>();
    return frame;
}

Button& BuildCloseOnTapOutside(Window& window) {
    Node& outside = window.GetNode().AddChild("Outside");
    outside.Add<RaycastTarget>();
    auto& button = outside.Add<Button>();
    button.OnClick().AddListener([&window] { window.CloseWindow(); });
    return button;
}

} // namespace Kestrun
