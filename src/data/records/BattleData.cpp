/*
 * Keeps the saved progress of the worlds in step with the content and remembers the selected hero,
 * world and level by id.
 */
#include "data/records/BattleData.h"

#include "data/heroes/HeroManager.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun {

void BattleData::Init() {
    worlds.clear();
    for (const auto& world : ContentWorld::Instance().worlds)
        worlds.emplace_back(world);
}

void BattleData::ValidateData() {
    std::ranges::for_each(worlds, &WorldData::ValidateData);
    // Adds worlds that are newer than the save: stored worlds 1 and 3 with content 1, 2 and 3 get
    // 2 appended, and the sort then puts it in the middle. Stored worlds that the content lacks
    // are kept.
    for (const auto& world : ContentWorld::Instance().worlds) {
        if (!FindBy(worlds, &WorldData::ID, world.worldID))
            worlds.emplace_back(world);
    }
    std::ranges::stable_sort(worlds, {}, &WorldData::ID);
}

WorldData* BattleData::GetWorld(WorldID id) {
    if (auto* stored = FindBy(worlds, &WorldData::ID, id))
        return stored;
    const auto* world = ContentWorld::Instance().GetWorld(id);
    // A world added here stands at the end until `ValidateData` sorts the list again.
    return world ? &worlds.emplace_back(*world) : nullptr;
}

Ref<Hero> BattleData::SelectedHero() const {
    // Needs an initialised `HeroManager`, whose list is empty before.
    return HeroManager::Instance()->GetHero(selectedHeroID);
}

void BattleData::Describe(Archive& archive) {
    archive.Field("_worlds", worlds);
    archive.Field("_selectedHeroID", selectedHeroID);
    archive.Field("_selectedWorldID", selectedWorldID);
    archive.Field("_selectedLevelID", selectedLevelID);
}

} // namespace Kestrun
