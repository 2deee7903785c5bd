/*
 * Queues scene loads by name and carries them out when `ApplyPendingLoads` runs. `Load` keeps a
 * single pending name and `LoadAsync` a list; both end in `Activate`, which adds a node under the
 * world's root and runs the builder on it. Loading an undefined name throws at the call.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr float ProgressWhenReady = 0.9f;

struct SceneState {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    std::optional<std::string> nextScene;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads;
    std::vector<Ref<Node>> loaded;
};

AppWide<SceneState> state;

void RequireDefined(const std::string& name) {
    if (!state->builders.contains(name))
        throw std::invalid_argument("There is no scene named " + name);
}

void Activate(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Alone) {
        // Emptied before the first is destroyed, so callbacks that run meanwhile no longer find
        // the old scenes.
        for (Node* scene : std::exchange(state->loaded, {})) {
            if (scene)
                scene->DestroyImmediately();
        }
    }
    Node& root = World::Current().Root().AddChild(name);
    // Recorded before building, so that `Find` already sees the scene while its builder runs.
    state->loaded.emplace_back(root);
    Guarded([&] { World::Current().Build([&] { state->builders.at(name)(root); }); });
    Guarded([&] { Scenes::OnSceneLoaded.Raise(name, mode); });
}

// A new load needs two calls: the first lifts progress from 0 to 0.9, and a later one activates it
// if allowed.
void Advance(SceneLoad& load) {
    if (load.progress < ProgressWhenReady) {
        load.progress = ProgressWhenReady;
    } else if (load.allowActivation) {
        Activate(load.sceneName, load.mode);
        load.progress = 1.f;
        load.isDone = true;
        Guarded([&] { load.OnCompleted.Raise(); });
    }
}

} // namespace

void Scenes::Define(std::string name, Builder builder) {
    state->builders.insert_or_assign(std::move(name), std::move(builder));
}

void Scenes::Load(std::string name) {
    RequireDefined(name);
    state->nextScene = std::move(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    RequireDefined(name);
    return state->asyncLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void Scenes::Unload(std::string_view name) {
    if (Node* scene = Find(name))
        scene->Destroy();
}

Node* Scenes::Find(std::string_view name) {
    for (Node* scene : state->loaded) {
        if (scene && scene->Name() == name)
            return scene;
    }
    return nullptr;
}

Node& Scenes::TopLevel() {
    return *World::Current().Root().Children().back();
}

void Scenes::ApplyPendingLoads() {
    SceneState& scenes = *state;
    // Taken out first, so a `Load` made during activation stays pending for the next run.
    if (const auto name = std::exchange(scenes.nextScene, std::nullopt))
        Activate(*name, LoadMode::Alone);

    // Goes through a copy, because a callback may call `LoadAsync` and grow the list.
    for (const auto& load : std::vector(scenes.asyncLoads))
        Advance(*load);
    std::erase_if(scenes.asyncLoads, [](const auto& load) { return load->isDone; });
}

} // namespace Engine
