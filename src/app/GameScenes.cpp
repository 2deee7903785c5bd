#include "app/GameScenes.h"

#include "core/SceneManagerHelper.h"

namespace Kestrun::App {
namespace {

void BuildFirstScene(Node& scene) {
    scene.AddChild("Managers").Add<SceneManagerHelper>().GetNode().KeepAcrossScenes();
}

void BuildMenuScene(Node&) {}

void BuildLoadingScene(Node&) {}

void BuildBattleScene(Node&) {}

} // namespace

void DefineScenes() {
    Scenes::Define(FirstScene, BuildFirstScene);
    Scenes::Define(SceneManagerHelper::MenuScene, BuildMenuScene);
    Scenes::Define(SceneManagerHelper::LoadingScreenScene, BuildLoadingScene);
    Scenes::Define(SceneManagerHelper::BattleScene, BuildBattleScene);
}

} // namespace Kestrun::App
