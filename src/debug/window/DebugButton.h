#pragma once

#include "debug/DebugManager.h"

namespace Kestrun::Debugs {

/// Opens and closes the debug window. Unless debugging is allowed it removes its parent, with all that is below that,
/// as soon as it is created.
class DebugButton final : public Component {
public:
    Ref<Node> debugWindow;

    void ActionClick() const { debugWindow->SetActive(!debugWindow->IsActiveSelf()); }

private:
    void OnCreate() override {
        if (!DebugManager::DebugEnabled())
            GetNode().Parent()->DestroyImmediately();
    }
};

} // namespace Kestrun::Debugs
