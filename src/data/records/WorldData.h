#pragma once

#include "content/ContentWorld.h"
#include "data/records/LevelData.h"

#include <deque>

namespace Kestrun {

/// The saved progress in one world. Nothing here saves.
class WorldData {
public:
    WorldData() = default;
    explicit WorldData(const ContentWorld::ParsedWorld& world);

    WorldID ID() const { return worldID; }
    bool IsUnlocked() const { return isUnlocked; }
    /// Opens the world and its first level.
    void Unlock();
    /// Every stored level is completed.
    bool IsCompleted() const;

    /// In order of their numbers. It may hold levels that the content no longer has.
    const std::deque<LevelData>& Levels() const { return levels; }
    int NumberOfLevels() const { return static_cast<int>(levels.size()); }
    /// By its number in this world; none when there is no such level, or the content has lost it.
    LevelData* GetLevel(int worldLevel);

    /// Brings the levels in line with the content. It moves them, so it is only for a save that is being loaded.
    void ValidateData();

    void Describe(Archive& archive);

private:
    WorldID worldID{};
    std::deque<LevelData> levels;
    bool isUnlocked = false;
};

} // namespace Kestrun
