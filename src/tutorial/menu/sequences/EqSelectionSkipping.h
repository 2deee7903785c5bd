#pragma once

#include "tutorial/menu/steps/MenuTutorialSequence.h"

#include <functional>

namespace Kestrun::Tutorial {

/// Lets the map's battle button start the first levels directly, while the equipment has not been taught. It has no
/// steps: its start changes the button for as long as the menu lasts.
class EqSelectionSkipping final : public MenuTutorialSequence {
public:
    using LevelPredicate = std::function<bool(int level)>;

    /// Without a predicate, every level below `eqUnlockedLevel` is started directly.
    explicit EqSelectionSkipping(int eqUnlockedLevel, LevelPredicate canSkipLevel = {})
        : eqUnlockedLevel(eqUnlockedLevel), canSkipLevel(std::move(canSkipLevel)) {}

private:
    void OnStart() override;
    StepList CreateSteps() override { return {}; }

    bool SkipsSelectedLevel() const;

    int eqUnlockedLevel;
    LevelPredicate canSkipLevel;
};

} // namespace Kestrun::Tutorial
