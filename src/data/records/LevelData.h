#pragma once

#include "content/ContentWorld.h"
#include "utility/serialization/Archive.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Kestrun {

/// One challenge slot of a level.
class ChallengeData {
public:
    explicit ChallengeData(LevelChallengeID id = {}, bool completed = false) : id(id), completed(completed) {}

    LevelChallengeID ID() const { return id; }
    void SetChallengeID(LevelChallengeID challenge) { id = challenge; }
    bool IsCompleted() const { return completed; }
    void Complete() { completed = true; }

    void Describe(Archive& archive);

private:
    LevelChallengeID id;
    bool completed;
};

/// The saved progress on one level. Nothing here saves.
class LevelData {
public:
    /// A level has a single challenge; the save keeps three slots, which all carry it.
    static constexpr std::size_t ChallengeSlots = 3;

    LevelData() = default;
    explicit LevelData(const ContentWorld::ParsedLevel& level);

    /// The content's id of the level, unique over all worlds.
    int UniqueID() const { return uniqueID; }
    /// The level's number in its world, from 1.
    int LevelID() const { return levelID; }

    bool IsUnlocked() const { return isUnlocked; }
    void Unlock() { isUnlocked = true; }
    bool IsCompleted() const { return isCompleted; }
    void Complete() { isCompleted = true; }
    /// A star is a completed level, whatever became of its challenge.
    int StarsEarned() const { return isCompleted ? 1 : 0; }

    std::span<ChallengeData> ChallengeDatas() { return challenges; }
    std::span<const ChallengeData> ChallengeDatas() const { return challenges; }

    /// Gives every slot the level's present challenge. Completions stay, unless the number of slots was wrong.
    void ValidateData(const ContentWorld::ParsedLevel& level);

    void Describe(Archive& archive);

private:
    void DescribeChallenges(Archive& archive);

    int uniqueID = 0;
    int levelID = 0;
    bool isUnlocked = false;
    bool isCompleted = false;
    std::vector<ChallengeData> challenges;
};

} // namespace Kestrun
