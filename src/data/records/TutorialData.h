#pragma once

#include "utility/serialization/Archive.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrun {

class ChestReward;

/// The saved progress through the tutorials.
class TutorialData {
public:
    const std::vector<std::string>& FinishedTutorials() const { return finishedTutorials; }
    /// Saves, unless the tutorial was finished before.
    void MarkTutorialFinished(const std::string& id);

    bool SkipTutorial() const { return skipTutorial; }
    void SetSkipTutorial(bool skip) { skipTutorial = skip; }

    /// What the tutorial chest gave, or none. Its contents are not stored, so after a restart it is an empty reward.
    const std::shared_ptr<ChestReward>& LastChestReward() const { return lastChestReward; }
    /// Saves.
    void SetLastChestReward(std::shared_ptr<ChestReward> reward);

    void Describe(Archive& archive);

private:
    std::vector<std::string> finishedTutorials;
    bool skipTutorial = false;
    std::shared_ptr<ChestReward> lastChestReward;
};

} // namespace Kestrun
