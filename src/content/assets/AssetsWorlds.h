#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/WorldEnums.h"

#include <string>
#include <vector>

namespace Content {

/// How each world looks on its card and in battle.
class AssetsWorlds : public AssetsScriptable<AssetsWorlds> {
public:
    struct AssetWorld {
        WorldID worldID{};
        Engine::Sprite worldSelectionSprite;
        /// The name of the arena, which the battle's presentation knows how to build.
        std::string worldBattleArenaTemplate;

        void Describe(Archive& archive);
    };

    /// "_worldsAssets" in the file.
    std::vector<AssetWorld> worldsAssets;

    /// Null for a world that has no record.
    const AssetWorld* GetWorldAsset(WorldID worldID) const;

    void Describe(Archive& archive);
};

} // namespace Content
