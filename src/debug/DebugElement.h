#pragma once

#include "debug/DebugManager.h"

namespace Kestrun {

/// Shows its node only while `DebugManager::ShowDebug` is on, from the first time that the node is active.
class DebugElement : public Component {
protected:
    void OnStart() override {
        SetActive(DebugManager::ShowDebug());
        lifetimeSubscriptions += DebugManager::OnShowDebugChanged.Subscribe([this](bool show) { SetActive(show); });
    }

    static void ToggleActive(Node& target) { target.SetActive(!target.IsActiveSelf()); }
};

} // namespace Kestrun
