/*
 * Holds the saved names of the lessons and the two levels at which spells and stamina are taught.
 * Those levels come from the constructor and do not change afterwards, and the conditions built in
 * the source file read them from here. Completing the stamina lesson is what ends the set's
 * relevance.
 */
#pragma once

#include "tutorial/sets/TutorialSet.h"

namespace Kestrun {

/// Teaches one thing at a time over the first levels: rolling, chests and upgrades, spells, then equipment and stamina.
class EasyTutorialSet final : public TutorialSet {
public:
    // These are stored in the save.
    static constexpr std::string_view GameLaunchAndRollingTutorialID = "FirstBattle";
    static constexpr std::string_view OpenSilverChestTutorialID = "OpenSilverChest";
    static constexpr std::string_view HeroUpgradeID = "HeroUpgrade";
    static constexpr std::string_view OpenGoldChestTutorialID = "OpenGoldChest";
    static constexpr std::string_view DiceUpgradeID = "DiceUpgrade";
    // The text differs from the constant's name. Changing it to match would make IsCompleted miss
    // the lesson in existing saves.
    static constexpr std::string_view SpellsTutorialID = "SecondBattle";
    static constexpr std::string_view EqAndStaminaTutorialID = "ThirdBattle";
    // This ID and the next belong to repeating rules, so no condition in this set waits for their
    // completion.
    static constexpr std::string_view BattleConstraintsID = "BattleConstraints";
    static constexpr std::string_view EqSelectionSkippingID = "EqSelectionSkipping";

    EasyTutorialSet(Tutorial::TutorialsCoordinator& coordinator, int spellsTutorialLevel, int eqStaminaTutorialLevel)
        : TutorialSet(coordinator),
          spellsTutorialLevel(spellsTutorialLevel),
          eqStaminaTutorialLevel(eqStaminaTutorialLevel) {}

    int SpellsTutorialLevel() const { return spellsTutorialLevel; }
    int EqStaminaTutorialLevel() const { return eqStaminaTutorialLevel; }

    std::vector<Definition> TutorialDefinitions() override;
    void EnsureBackwardsCompatibility() override;
    bool SpellsUnlocked() const override;
    bool IsTutorialSetRelevant() const override { return !IsCompleted(EqAndStaminaTutorialID); }
    // The same test as IsTutorialSetRelevant, so the skipping stops at the moment the set has
    // nothing left to teach.
    bool CanSkipEqSelection() const { return !IsCompleted(EqAndStaminaTutorialID); }

private:
    void AddChestsAndUpgrades(std::vector<Definition>& definitions) const;
    void AddLaterBattles(std::vector<Definition>& definitions) const;
    void AddRulesUntilTaught(std::vector<Definition>& definitions) const;

    int spellsTutorialLevel;
    int eqStaminaTutorialLevel;
};

} // namespace Kestrun
