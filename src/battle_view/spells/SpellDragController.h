#pragma once

#include "battle/commands/UseSpellCommand.h"
#include "core/Controller.h"

#include <memory>

namespace Kestrun {
class SpellView;
}

namespace Kestrun::Gameplay {

class SpellViewDraggable;

/// Follows a spell from the drawer to its target: lights up where it may go, previews it, and casts it on the drop.
class SpellDragController final : public Core::Controller<SpellDragController> {
public:
    bool IsDragging() const { return spellCommand != nullptr; }
    /// Both are none outside a drag.
    const Ref<SpellView>& DraggedSpellView() const { return draggedSpellView; }
    const UseSpellCommand* SpellCommand() const { return spellCommand.get(); }

    void BeginSpellDrag(const SpellViewDraggable& icon);
    /// On the combatant of a card, or on a die.
    void TryToUseSpell(const Node& targetNode);
    void EndSpellDrag();

private:
    void OnStart() override;
    void PreviewSpellUseResult(GameplayEntity& entity);

    Ref<SpellView> draggedSpellView;
    std::unique_ptr<UseSpellCommand> spellCommand;
};

} // namespace Kestrun::Gameplay
