#pragma once

#include "engine/app/AppWide.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Node;

enum class LoadMode {
    /// Replaces every loaded scene. The old ones are gone before the new one is built.
    Alone,
    Additive
};

/// A scene on its way in.
struct SceneLoad {
    std::string sceneName;
    LoadMode mode = LoadMode::Alone;
    /// While this is false the load waits just short of its end, and nothing of the scene exists.
    bool allowActivation = true;
    float progress = 0.f;
    bool isDone = false;
    /// Raised after the scene's `OnCreate` and `OnEnable` callbacks and before any `OnStart`.
    Event<> OnCompleted;
};

/// Named scenes. Loads take effect at the start of a frame, never inside the call.
class Scenes {
public:
    /// Fills the scene's root, a node as large as the screen.
    using Builder = std::function<void(Node& root)>;

    static void Define(std::string name, Builder builder);

    /// Loads it at the start of the next frame. Of several calls in one frame the last counts.
    static void Load(std::string name);
    /// Loads it a frame later than `Load` would, so that a loading screen is drawn first.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Alone);
    /// Takes effect at the end of the frame.
    static void Unload(std::string_view name);

    /// The root of the scene, if it is loaded.
    static Node* Find(std::string_view name);
    /// The root of the newest scene; the lasting root while there is none.
    static Node& TopLevel();

    static inline AppEvent<const std::string&, LoadMode> OnSceneLoaded;

private:
    friend class Application;

    static void ApplyPendingLoads();
};

} // namespace Engine
