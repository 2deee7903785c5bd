#pragma once

#include "ui/widgets/DraggableItem.h"

namespace Engine {
class Image;
}

namespace Kestrun {
class SpellView;
}

namespace Kestrun::Gameplay {

/// A spell's icon. Pressing it explains the spell, and dragging it up onto a combatant or a die casts it.
class SpellViewDraggable final : public DraggableItem {
public:
    Ref<SpellView> spellView;
    Ref<Image> spellImage;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    bool DragAllowedToBegin(const PointerEvent& event) override;
    void OnDragBegin() override;
    void OnDragEnd() override;
    bool IsBlockedBy(Node& target) override;
    bool ItemValid(Node& target) override;
    void OnDropSuccess(Node& target) override;
    void ResetToOrigin() override;
};

} // namespace Kestrun::Gameplay
