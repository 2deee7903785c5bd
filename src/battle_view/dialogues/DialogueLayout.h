/*
 * Declares the function that builds the dialogue window under a parent.
 */
#pragma once

#include "battle_view/dialogues/DialogueWindow.h"

namespace Kestrun {

DialogueWindow& BuildDialogueWindow(Node& parent);

} // namespace Kestrun
