#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// Fades and locks its node together with all below it.
class CanvasGroup final : public Visual {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// When false, the controls in it are still hit but do not react.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// When false, touches pass through everything in it.
    bool BlocksHits() const { return blocksHits; }
    void SetBlocksHits(bool value) { blocksHits = value; }

    /// Whether every group at and above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    void Affect(Appearance& appearance) const override;

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksHits = true;
};

} // namespace Engine
