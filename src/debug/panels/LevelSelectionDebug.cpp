/*
 * Has BattleManager unlock the selected world's levels, then opens the map again with no level
 * chosen.
 */
#include "debug/panels/LevelSelectionDebug.h"

#include "data/campaign/BattleManager.h"
#include "screens/world/map/LevelSelectionUI.h"

namespace Kestrun {

void LevelSelectionDebug::UnlockAllLevels() const {
    BattleManager& battles = *BattleManager::Instance();
    battles.DebugUnlockAllLevels(battles.SelectedWorldID());
    levelSelectionUI->Open(LevelSelectionUI::NoLevel);
}

} // namespace Kestrun
