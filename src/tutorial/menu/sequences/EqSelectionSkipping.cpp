/*
 * Swaps the action of the map's battle button for one that decides, at each press, whether the
 * selected level starts its battle at once or raises the action that the button had before.
 */
#include "tutorial/menu/sequences/EqSelectionSkipping.h"

#include "data/campaign/BattleManager.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/menu/scene/LevelSelectionTutorial.h"

namespace Kestrun::Tutorial {

void EqSelectionSkipping::OnStart() {
    const LevelSelectionTutorial& map = *TutorialManager::Instance()->levelSelectionTutorial;
    map.OverrideBattleButtonAction([this, openEquipment = map.ButtonAction()] {
        // The energy is not asked for: these levels cost none.
        if (SkipsSelectedLevel())
            StartBattleWithFirstEquipment();
        else
            openEquipment->Raise();
    });
}

// With a limit of 3 and no predicate, levels 1 and 2 of the first world pass and level 3 does not.
// The predicate is asked before the limit is checked, so it must cope with levels at or above it.
bool EqSelectionSkipping::SkipsSelectedLevel() const {
    const BattleManager& battles = *BattleManager::Instance();
    const int level = battles.SelectedLevelID();
    return battles.SelectedWorldID() == TutorialConst::FirstWorldID && (!canSkipLevel || canSkipLevel(level)) &&
           level < eqUnlockedLevel;
}

} // namespace Kestrun::Tutorial
