/*
 * Looks up a level's dialogue and shows it in a popup, as a routine that others can wait on. The
 * versions without a world and a level read the current selection when called and pass it on.
 */
#include "battle_view/dialogues/DialogueManager.h"

#include "battle_view/dialogues/DialogueWindow.h"
#include "data/campaign/BattleManager.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

bool DialogueManager::CanShowDialogue(DialogueTrigger trigger) const {
    const BattleManager& selection = *BattleManager::Instance();
    return CanShowDialogue(static_cast<WorldID>(selection.SelectedWorldID()), selection.SelectedLevelID(), trigger);
}

bool DialogueManager::CanShowDialogue(WorldID worldID, int worldLevel, DialogueTrigger trigger) const {
    return ContentWorld::Instance().GetDialogue(worldID, worldLevel, trigger) != nullptr;
}

Routine DialogueManager::ShowDialogue(DialogueTrigger trigger) const {
    const BattleManager& selection = *BattleManager::Instance();
    return ShowDialogue(static_cast<WorldID>(selection.SelectedWorldID()), selection.SelectedLevelID(), trigger);
}

Routine DialogueManager::ShowDialogue(WorldID worldID, int worldLevel, DialogueTrigger trigger) const {
    const auto* dialogue = ContentWorld::Instance().GetDialogue(worldID, worldLevel, trigger);
    // A missing dialogue is a normal case and ends the routine without opening a window.
    if (!dialogue)
        co_return;
    const Ref<DialogueWindow> window = WindowController::Instance()->ShowDialoguePopup(*dialogue);
    // The reference turns false once the window is destroyed, so the routine lasts through the
    // closing fade and not just until closing begins.
    co_await WaitUntil([window] { return !window; });
}

} // namespace Kestrun
