/*
 * Asks two conditions as a battle starts, and disables spells, stamina or both where the answer is
 * no.
 */
#include "tutorial/battle/scripts/BattleTutorialConstraints.h"

#include "battle/GameplayController.h"
#include "tutorial/battle/BattleParts.h"

namespace Kestrun {

using Tutorial::BattleParts::Battle;

void BattleTutorialConstraints::OnStart() {
    BattleTutorialSequence::OnStart();
    // Asked now and not at construction, so progress made in between counts.
    if (!spellsUnlocked())
        Battle().DisableSpells();
    if (!staminaUnlocked())
        Battle().DisableStamina();
}

} // namespace Kestrun
