#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Shrinks a node while the button on this one is pressed, and lets it spring back. The kit's buttons need none.
class BttnClickAnimation final : public Component, public IPressHandler, public IHoverHandler {
public:
    /// Its own node, if left empty.
    Ref<Node> animObject;
    float animScale = 0.9f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override;

    bool IsInteractable() const;
    void Release();

    Vec2 originalScale{1.f};
    /// Kept alive for as long as the press lasts.
    Tween tween;
};

} // namespace Kestrun
