#include "services/push/DeepLinkHandler.h"

#include "core/SceneManagerHelper.h"

namespace Havlo::CloudMessaging {

void DeepLinkHandler::OnCreate() {
    Singleton::OnCreate();
    lifetimeSubscriptions += DeepLink::RequestReceived().Subscribe([this](const auto& args) { TryLoadScene(args); });
}

// A message comes from outside, so all it may do is lead from a battle to the menu. Any other change would skip the
// age gate, start a battle unpaid, or end on a loading screen that loads nothing.
void DeepLinkHandler::TryLoadScene(const DeepLinkArgs& args) {
    using Kestrun::SceneManagerHelper;
    if (args.sceneName == SceneManagerHelper::MenuScene && Scenes::Find(SceneManagerHelper::BattleScene))
        SceneManagerHelper::LoadMenu();
}

} // namespace Havlo::CloudMessaging
