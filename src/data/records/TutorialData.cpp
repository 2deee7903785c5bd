/*
 * Records finished tutorials and the last chest reward, saving after each such change. The archive
 * gets only whether a reward exists, not what it held.
 */
#include "data/records/TutorialData.h"

#include "data/records/EmptyRecord.h"
#include "data/rewards/ChestReward.h"
#include "data/save/GameData.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <utility>

namespace Kestrun {

void TutorialData::MarkTutorialFinished(const std::string& id) {
    if (Contains(finishedTutorials, id))
        return;
    finishedTutorials.push_back(id);
    GameData::Save();
}

void TutorialData::SetLastChestReward(std::shared_ptr<ChestReward> reward) {
    lastChestReward = std::move(reward);
    GameData::Save();
}

void TutorialData::Describe(Archive& archive) {
    EmptyRecord rewardContents;
    // Set beforehand for writing; reading may overwrite it below.
    bool hasReward = lastChestReward != nullptr;
    archive.Field("finishedTutorials", finishedTutorials);
    archive.Field("skipTutorial", skipTutorial);
    archive.Field("lastChestReward", rewardContents);
    archive.Field("lastChestRewardExist", hasReward);
    // Only for reading: when writing, this would swap the live reward for an empty one.
    if (archive.IsReading())
        lastChestReward = hasReward ? std::make_shared<ChestReward>() : nullptr;
}

} // namespace Kestrun
