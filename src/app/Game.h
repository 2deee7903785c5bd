#pragma once

#include "engine/app/Application.h"

namespace Kestrun::App {

inline constexpr const char* GameName = "Kestrun";

/// Puts the game together in a new application; its first frame shows the loading screen. Services that the host has
/// handed in are kept, and the rest get their local providers. The display, input and sound are the host's to give.
/// Throws `std::runtime_error`, with one line for the player, when the game cannot run.
void Launch(Engine::Application& app);

} // namespace Kestrun::App
