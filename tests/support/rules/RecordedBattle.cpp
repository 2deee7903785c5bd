/*
 * Keeps the current drag and highlights for a test to inspect, and lets it hold a dialogue open.
 */
#include "support/rules/RecordedBattle.h"

#include "battle/dice/GameplayDie.h"

namespace Kestrun {

void RecordedBattle::DieDragging(GameplayDie& die, bool on) {
    draggedDie = on ? &die : nullptr;
}

void RecordedBattle::SetHighlighted(const Target& target, bool on) {
    // Erased first, so highlighting a target twice still lists it once.
    std::erase(highlighted, target);
    if (on)
        highlighted.push_back(target);
}

Routine RecordedBattle::ShowDialogue(DialogueTrigger) {
    while (dialogueOpen)
        co_await NextFrame();
}

} // namespace Kestrun
