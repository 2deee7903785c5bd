#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <string_view>

/// Templates that data or a lower tier asks for by name. The application defines them at start-up.
namespace Engine::NamedTemplates {

void Define(std::string name, Template<Node> builder);
/// None when nothing has that name.
Template<Node> Find(std::string_view name);

} // namespace Engine::NamedTemplates
