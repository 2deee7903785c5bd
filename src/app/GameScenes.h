#pragma once

namespace Kestrun::App {

/// The scene in which the game starts. `SceneManagerHelper` names the other three.
inline constexpr const char* FirstScene = "StartScene";

/// Tells the engine how to build the four scenes.
void DefineScenes();

} // namespace Kestrun::App
