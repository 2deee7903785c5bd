#pragma once

#include "content/enums/CharacterEnums.h"
#include "data/records/WorldData.h"
#include "utility/Prelude.h"

#include <deque>

namespace Kestrun {

class Hero;

/// The saved progress through the worlds, and what is selected for the next battle. Nothing here saves.
class BattleData {
public:
    /// Starts every world of the content afresh, locked.
    void Init();
    /// Adds the worlds and levels that the content has gained. It moves records, so it is only for a save that is
    /// being loaded.
    void ValidateData();

    /// In order of their ids. It may hold worlds that the content no longer has.
    const std::deque<WorldData>& Worlds() const { return worlds; }
    /// Appends the world when only the content has it; none when neither does.
    WorldData* GetWorld(WorldID id);

    /// None until one is selected.
    Ref<Hero> SelectedHero() const;
    HeroID SelectedHeroID() const { return selectedHeroID; }
    WorldID SelectedWorldID() const { return selectedWorldID; }
    /// The level's number in its world; 0 until one is selected.
    int SelectedLevelID() const { return selectedLevelID; }
    void SetSelectedHero(HeroID hero) { selectedHeroID = hero; }
    void SetSelectedWorld(WorldID world) { selectedWorldID = world; }
    void SetSelectedLevel(int worldLevel) { selectedLevelID = worldLevel; }

    void Describe(Archive& archive);

private:
    std::deque<WorldData> worlds;
    HeroID selectedHeroID = HeroID::None;
    WorldID selectedWorldID{};
    int selectedLevelID = 0;
};

} // namespace Kestrun
