#pragma once

#include "core/Manager.h"
#include "engine/scene/Scenes.h"

#include <memory>
#include <string>

namespace Kestrun {

/// Every scene change after start-up goes through here: the menu alone, or the loading screen and then the battle.
class SceneManagerHelper : public Core::Manager<SceneManagerHelper> {
public:
    static constexpr const char* MenuScene = "MenuScene";
    static constexpr const char* LoadingScreenScene = "LoadingScreen";
    static constexpr const char* BattleScene = "BattleScene";

    /// Closes every window, and loads the scene alone at the start of the next frame.
    static void LoadScene(std::string sceneName);
    /// None, and nothing starts, while the last background load is still running.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string sceneName);

    static void LoadMenu() { LoadScene(MenuScene); }
    static std::shared_ptr<SceneLoad> LoadMenuAsync() { return LoadSceneAsync(MenuScene); }
    static void LoadBattleAsync();

    /// Runs once, after the next `LoadScene` has taken effect.
    static void SetOnSceneLoaded(std::function<void()> callback);

    /// Raised by `LoadScene` before anything else; the window manager closes its windows on it.
    static inline AppEvent<> OnLeavingScene;
    static inline AppEvent<> OnBattleLoadStart;
    /// From 0 to 1, in every frame of a battle's load.
    static inline AppEvent<float> OnBattleLoadProgress;

private:
    static Routine LoadBattleRoutine();
};

} // namespace Kestrun
