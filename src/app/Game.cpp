/*
 * Assembles the game inside an application that already exists, and stops with an exception before
 * anything is provided if the resource folder is absent.
 */
#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/Providers.h"
#include "content/validation/ContentValidation.h"
#include "core/runners/MainThreadRunner.h"
#include "engine/scene/Scenes.h"
#include "utility/Prelude.h"

#include <stdexcept>

namespace Kestrun::App {

void Launch(Application& app) {
    if (!std::filesystem::is_directory(app.ResourceFolder()))
        throw std::runtime_error(fmt::format("The game's resources are missing: {}", app.ResourceFolder().string()));

    ProvideMissingServices(app);
    Content::ValidateContent();
    Havlo::MainThreadRunner::Init();
    DefineScenes();
    // The scenes have to be defined before the first can load.
    Scenes::Load(FirstScene);
}

} // namespace Kestrun::App
