#pragma once

#include "content/enums/WorldEnums.h"
#include "core/Manager.h"

namespace Kestrun {

/// Plays the story at the start and the end of a level. Nothing is saved: a dialogue plays every time.
class DialogueManager final : public Core::Manager<DialogueManager> {
public:
    /// Without a world and a level, both are about the selected ones.
    bool CanShowDialogue(DialogueTrigger trigger) const;
    bool CanShowDialogue(WorldID worldID, int worldLevel, DialogueTrigger trigger) const;

    /// Ends when the window has closed, and at once when there is no such dialogue.
    Routine ShowDialogue(DialogueTrigger trigger) const;
    Routine ShowDialogue(WorldID worldID, int worldLevel, DialogueTrigger trigger) const;
};

} // namespace Kestrun
