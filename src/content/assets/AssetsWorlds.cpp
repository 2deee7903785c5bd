/*
 * Binds the worlds' records to their field names and finds one by its world's id. The pointer it
 * gives leads into `worldsAssets` and lasts only while that list is unchanged.
 */
#include "content/assets/AssetsWorlds.h"

#include "utility/collections/Collections.h"

namespace Content {

void AssetsWorlds::AssetWorld::Describe(Archive& archive) {
    archive.Field("worldID", worldID);
    archive.Field("worldSelectionSprite", worldSelectionSprite);
    archive.Field("worldBattleArenaTemplate", worldBattleArenaTemplate);
}

const AssetsWorlds::AssetWorld* AssetsWorlds::GetWorldAsset(WorldID worldID) const {
    return FindBy(worldsAssets, &AssetWorld::worldID, worldID);
}

void AssetsWorlds::Describe(Archive& archive) {
    archive.Field("_worldsAssets", worldsAssets);
}

} // namespace Content
