/*
 * Ties a level's saved progress to its content and reads or writes it. A new level gets its slots
 * from ValidateData, which also brings existing slots up to the content's present challenge.
 */
#include "data/records/LevelData.h"

#include <optional>
#include <string_view>

namespace Kestrun {

void ChallengeData::Describe(Archive& archive) {
    archive.Field("_challengeId", id);
    archive.Field("_completed", completed);
}

LevelData::LevelData(const ContentWorld::ParsedLevel& level) : uniqueID(level.levelID), levelID(level.worldLevel) {
    ValidateData(level);
}

void LevelData::ValidateData(const ContentWorld::ParsedLevel& level) {
    // A wrong count replaces all slots, completions included: two stored slots become three
    // uncompleted ones. With the right count only the ids change below.
    if (challenges.size() != ChallengeSlots)
        challenges.assign(ChallengeSlots, ChallengeData());
    for (ChallengeData& challenge : challenges)
        challenge.SetChallengeID(level.challengeID);
}

void LevelData::Describe(Archive& archive) {
    archive.Field("_uniqueID", uniqueID);
    archive.Field("_levelID", levelID);
    archive.Field("_isUnlocked", isUnlocked);
    archive.Field("_isCompleted", isCompleted);
    DescribeChallenges(archive);
}

void LevelData::DescribeChallenges(Archive& archive) {
    constexpr FieldName Key = "_challengeDatas";
    if (!archive.IsReading())
        return archive.Field(Key, challenges);

    // A stored slot may be empty, which must not cost the other slots their completions.
    std::vector<std::optional<ChallengeData>> slots(challenges.begin(), challenges.end());
    // The slots start as copies of the present challenges, so they stand if the archive leaves the
    // field alone.
    archive.Field(Key, slots);
    challenges.clear();
    // An empty slot becomes an uncompleted challenge and keeps its place, so the count stays as
    // stored.
    for (const auto& slot : slots)
        challenges.push_back(slot.value_or(ChallengeData()));
}

} // namespace Kestrun
