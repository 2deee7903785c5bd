#pragma once

#include "engine/app/Application.h"

namespace Kestrun::App {

/// Chooses a provider for every outside service that the application has none for. This is the one place to change
/// when a real service takes over from a local one.
void ProvideMissingServices(Engine::Application& app);

} // namespace Kestrun::App
