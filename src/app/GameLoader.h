#pragma once

#include "engine/scene/Scenes.h"
#include "utility/Prelude.h"

#include <memory>

namespace Kestrun {

class LoadingScreenUI;

/// Runs the start-up: the outside services, the save and the managers, in the order in which they need each other,
/// and then lets the menu replace the first scene.
class GameLoader final : public Component {
public:
    Ref<LoadingScreenUI> loadingScreenUI;

private:
    void OnStart() override { StartRoutine(LoadRoutine()); }

    Routine LoadRoutine();
    void SetLoadProgress(float value);
    void StartLoadMenuScene();
    Routine AwaitLoadMenuScene();
    static Routine TryToEnsureServerTimeReady();
    static Routine InitGameServicesCo();
    static void StartPlatformServices();
    static void InitManagers();

    std::shared_ptr<SceneLoad> sceneLoadOp;
};

} // namespace Kestrun
