/*
 * Subscribes a node to the window manager's back event while it is enabled, and builds on that to
 * let the key press a button.
 */
#include "ui/windows/BackAction.h"

#include "core/ITutorialStatus.h"
#include "engine/widgets/controls/Button.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void BackAction::OnEnable() {
    // The tutorial is asked about at each press, so its start or end needs no new subscription.
    const auto press = [this] {
        if (!TutorialStatus().InProgress())
            onBackPress.Raise();
    };
    WindowManager::Instance()->SubscribeUIBackEvent(GetNode(), press, priority);
}

void BackAction::OnDisable() {
    // There may be no manager left when this is disabled, and then there is nothing to unsubscribe
    // from.
    if (const auto& manager = WindowManager::Instance())
        manager->UnsubscribeUIBackEvent(GetNode());
}

void PressOnBackKey(Button& button, const Window* holder) {
    const int priority = holder ? BackPriority::WindowButton : BackPriority::Button;
    button.GetNode().Add<BackAction>(priority).onBackPress.AddListener([&button, holder] {
        // Without a holder this passes only while there is no current window, so a page's button
        // is not pressed beneath a popup.
        if (WindowManager::Instance()->CurrentActiveWindow() != holder || !button.IsUsable())
            return;
        button.OnFeedback.Raise();
        button.OnClick().Raise();
    });
}

} // namespace Kestrun
