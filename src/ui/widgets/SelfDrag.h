#pragma once

#include "engine/input/PointerHandlers.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Lets the finger move its node about, but never out of its parent. A button on the node is locked meanwhile.
class SelfDrag final : public Component, public IDragHandler {
private:
    void OnBeginDrag(const PointerEvent&) override { SetButtonInteractable(false); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { SetButtonInteractable(true); }

    void SetButtonInteractable(bool interactable) const;
};

} // namespace Kestrun
