#pragma once

#include "utility/Prelude.h"

namespace Kestrun::Debugs {

/// Would open and close the debug window, but removes its parent, with itself and all else below that, as soon as it
/// is created: whatever the debug switch says, the window is not for the player's game.
class DebugButton final : public Component {
public:
    Ref<Node> debugWindow;

    void ActionClick() const { debugWindow->SetActive(!debugWindow->IsActiveSelf()); }

private:
    void OnCreate() override { GetNode().Parent()->DestroyImmediately(); }
};

} // namespace Kestrun::Debugs
