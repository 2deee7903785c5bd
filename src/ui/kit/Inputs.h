#pragma once

#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "ui/kit/Arrangement.h"

#include <string>
#include <string_view>

// Controls that hold a value. Each is by default as wide as the parent and `Theme::ControlHeight` high.
namespace Kestrun::Kit {

Engine::Slider& Slider(Node& parent, std::string name, const Place& place = {});
/// A text at the left and a switch at the right.
Engine::Toggle& Toggle(Node& parent, std::string name, std::string_view textId = {}, const Place& place = {});
/// A box to tick at the left, and a text that may wrap beside it.
Engine::Toggle& Checkbox(Node& parent, std::string name, std::string_view textId = {}, const Place& place = {});
Engine::TextField& TextField(Node& parent, std::string name, std::string_view placeholderId = {},
                             const Place& place = {});
/// Its list opens downward, and needs 500 units there.
Engine::Dropdown& Dropdown(Node& parent, std::string name, const Place& place = {});

} // namespace Kestrun::Kit
