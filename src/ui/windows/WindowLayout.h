#pragma once

#include "ui/kit/WindowFrame.h"
#include "ui/windows/Window.h"

#include <string>
#include <string_view>

// What every window's builder starts with.
//
//     DoorWindow& BuildDoorWindow(Node& parent) {
//         auto& window = BuildWindow<DoorWindow>(parent, "DoorWindow", {.mode = WindowMode::Single});
//         const auto frame = BuildWindowFrame(window, "door_title");
//         Kit::AsColumn(frame.body);
//         window.story = Kit::Label(frame.body, "Story");
//         return window;
//     }

namespace Kestrun {

/// A window that may open over another must be additive. A parent of windows with a lower priority must be single.
struct WindowFlags {
    WindowMode mode = WindowMode::Additive;
    bool showFade = true;
    bool blockRaycasts = true;
    bool closeOnBackAction = true;
};

/// An empty node as large as the screen, with the window on it. Further arguments are for its constructor.
template <class T, class... Args>
T& BuildWindow(Node& parent, std::string name, const WindowFlags& flags = {}, Args&&... args) {
    T& window = parent.AddChild(std::move(name)).template Add<T>(std::forward<Args>(args)...);
    window.windowMode = flags.mode;
    window.showFade = flags.showFade;
    window.blockRaycasts = flags.blockRaycasts;
    window.closeOnBackAction = flags.closeOnBackAction;
    return window;
}

/// The kit's frame, named "Frame". It pops up as the window opens, and its cross closes the window.
Kit::WindowParts BuildWindowFrame(Window& window, std::string_view titleId = {}, const Kit::Place& place = {});

/// Lets a touch beside the window's contents close it. Add it before them.
Button& BuildCloseOnTapOutside(Window& window);

} // namespace Kestrun
