#include "ui/windows/BackAction.h"

#include "core/ITutorialStatus.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void BackAction::OnEnable() {
    const auto press = [this] {
        if (!TutorialStatus().InProgress())
            onBackPress.Raise();
    };
    WindowManager::Instance()->SubscribeUIBackEvent(GetNode(), press, priority);
}

void BackAction::OnDisable() {
    if (const auto& manager = WindowManager::Instance())
        manager->UnsubscribeUIBackEvent(GetNode());
}

} // namespace Kestrun
