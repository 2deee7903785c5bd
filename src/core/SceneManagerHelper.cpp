/*
 * Routes scene changes through one application-wide state: the latest background load, a one-shot
 * callback and the listener that fires it. `LoadScene` announces the departure and subscribes
 * before it asks for the load. A battle runs as a routine that puts up the loading screen, adds
 * the battle scene beside it and unloads the screen last.
 */
#include "core/SceneManagerHelper.h"

namespace Kestrun {
namespace {

struct LoadState {
    std::shared_ptr<SceneLoad> sceneLoadOp;
    std::function<void()> onSceneLoaded;
    Subscription sceneLoadedListener;

    bool IsLoading() const { return sceneLoadOp && !sceneLoadOp->isDone; }
};

AppWide<LoadState> state;

void OnSceneWasLoaded(const std::string&, LoadMode) {
    state->sceneLoadedListener.Reset();
    // Emptied before the call, so a callback may set another for the next scene without losing it.
    if (const auto callback = std::exchange(state->onSceneLoaded, nullptr))
        callback();
}

} // namespace

void SceneManagerHelper::LoadScene(std::string sceneName) {
    OnLeavingScene.Raise();
    state->sceneLoadedListener = Scenes::OnSceneLoaded.Subscribe(OnSceneWasLoaded);
    Scenes::Load(std::move(sceneName));
}

std::shared_ptr<SceneLoad> SceneManagerHelper::LoadSceneAsync(std::string sceneName) {
    if (state->IsLoading())
        return nullptr;
    return state->sceneLoadOp = Scenes::LoadAsync(std::move(sceneName));
}

void SceneManagerHelper::LoadBattleAsync() {
    OnBattleLoadStart.Raise();
    Instance()->StartRoutine(LoadBattleRoutine());
}

void SceneManagerHelper::SetOnSceneLoaded(std::function<void()> callback) {
    state->onSceneLoaded = std::move(callback);
}

Routine SceneManagerHelper::LoadBattleRoutine() {
    LoadScene(LoadingScreenScene);
    // An older background load must end first, since the next step replaces the `sceneLoadOp` that
    // `IsLoading` watches.
    co_await WaitWhile([] { return state->IsLoading(); });

    state->sceneLoadOp = Scenes::LoadAsync(BattleScene, LoadMode::Additive);
    while (state->IsLoading()) {
        OnBattleLoadProgress.Raise(state->sceneLoadOp->progress);
        co_await NextFrame();
    }
    Scenes::Unload(LoadingScreenScene);
}

} // namespace Kestrun
