#pragma once

#include "tutorial/framework/TutorialsCoordinator.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Kestrun {

/// The tutorials of one way to meet the game, with the rules on when each starts.
class TutorialSet {
public:
    using Definition = Tutorial::TutorialsCoordinator::TutorialDefinition;

    explicit TutorialSet(Tutorial::TutorialsCoordinator& coordinator) : coordinator(coordinator) {}
    virtual ~TutorialSet() = default;

    /// Builds them, and their triggers listen at once: call it once. Tutorials of one event are tried in this order.
    virtual std::vector<Definition> TutorialDefinitions() = 0;
    /// Repairs progress that was made without the tutorials.
    virtual void EnsureBackwardsCompatibility() = 0;
    virtual bool SpellsUnlocked() const = 0;
    /// Whether it has anything left to teach.
    virtual bool IsTutorialSetRelevant() const = 0;

    /// Both are about a level of the first world.
    static bool IsLevelCompleted(int level);
    static bool IsLevelSelected(int level);

protected:
    /// A tutorial that is recorded when it completes.
    Definition Once(std::string_view id, std::unique_ptr<Tutorial::TutorialSequence> sequence,
                    Tutorial::TriggerList triggers, std::function<bool()> condition) const;
    /// A rule that is applied anew every time.
    Definition Repeating(std::string_view id, std::unique_ptr<Tutorial::TutorialSequence> sequence,
                         Tutorial::TriggerList triggers, std::function<bool()> condition) const;
    static std::shared_ptr<Tutorial::ITrigger> On(AppEvent<>& event, int skip = 0);

    bool IsCompleted(std::string_view id) const { return coordinator.IsTutorialCompleted(id); }

    Tutorial::TutorialsCoordinator& coordinator;
};

} // namespace Kestrun
