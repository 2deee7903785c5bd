/*
 * Writes a world's translated name and its earned stars over its number of levels, such as "7 /
 * 20".
 */
#include "screens/world/WorldLabel.h"

#include "data/campaign/BattleManager.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {

void WorldLabel::SetWorld(int worldID) {
    const auto* world = ContentWorld::Instance().GetWorld(static_cast<WorldID>(worldID));
    // Both texts are replaced here too, so nothing of a previously shown world remains.
    if (!world) {
        worldText->SetText(Translate("coming_soon"));
        worldStarsText->SetText("?");
        return;
    }

    worldText->SetText(Translate(world->worldNameTranlationID));
    worldStarsText->SetText(
        fmt::format("{} / {}", BattleManager::Instance()->StarsEarnedInWorld(worldID), world->NumberOfLevels()));
}

} // namespace Kestrun
