#pragma once

#include "ui/kit/Buttons.h"

#include <string>
#include <string_view>

namespace Kestrun::Kit {

struct WindowParts {
    Node& node;
    /// The ribbon that carries the title. Deactivate it, or `close`, for a window that has none.
    Node& ribbon;
    Text& title;
    Button& close;
    /// The room inside the frame.
    Node& body;
};

/// A gold frame with a title ribbon and a close button on its top edge; it dims nothing behind it. By default it is
/// `Theme::WindowWidth` wide and as high as its body, so call `AsColumn(window.body)`, or give it a height.
WindowParts WindowFrame(Node& parent, std::string name, std::string_view titleId = {}, OnClick onClose = {},
                        const Place& place = {});

} // namespace Kestrun::Kit
