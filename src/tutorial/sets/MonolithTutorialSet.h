/*
 * Describes a set with a single lesson, which keeps no state of its own: level 1 alone decides its
 * relevance, and spells count as unlocked from the start.
 */
#pragma once

#include "tutorial/sets/TutorialSet.h"

namespace Kestrun {

/// Teaches everything at once, in the first level.
class MonolithTutorialSet final : public TutorialSet {
public:
    static constexpr std::string_view MonolithTutorialID = "MonolithTutorial";

    using TutorialSet::TutorialSet;

    std::vector<Definition> TutorialDefinitions() override;
    void EnsureBackwardsCompatibility() override;
    bool SpellsUnlocked() const override { return true; }
    bool IsTutorialSetRelevant() const override { return !IsLevelCompleted(1); }
};

} // namespace Kestrun
