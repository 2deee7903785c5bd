/*
 * Lists the lessons of the first levels as definitions, each pairing a sequence with the events
 * that may start it and a condition on the player's progress. The coordinator's records and the
 * campaign's completed and selected levels decide together which lesson comes next. Two repeating
 * rules run beside the lessons, and look up for themselves whether spells and stamina have been
 * taught. Several conditions hold a pointer to the set, which must therefore outlive its
 * definitions.
 */
#include "tutorial/sets/EasyTutorialSet.h"

#include "core/GameEvents.h"
#include "data/campaign/BattleManager.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/battle/scripts/BattleTutorialConstraints.h"
#include "tutorial/menu/sequences/DiceUpgradeTutorialSequence.h"
#include "tutorial/menu/sequences/EqSelectionSkipping.h"
#include "tutorial/menu/sequences/EqStaminaTutorialSequence.h"
#include "tutorial/menu/sequences/HeroUpgradeTutorialSequence.h"
#include "tutorial/menu/sequences/OpenChestTutorialSequence.h"
#include "tutorial/menu/sequences/SpellsTutorialSequence.h"
#include "tutorial/sets/FirstGameTutorialSequence.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

using Tutorial::OpenChestTutorialSequence;

std::vector<TutorialSet::Definition> EasyTutorialSet::TutorialDefinitions() {
    std::vector<Definition> definitions;
    definitions.push_back(Once(GameLaunchAndRollingTutorialID, std::make_unique<FirstGameTutorialSequence>(),
                               {On(GameEvents::OnMenuControllerStartBegin)}, [] { return !IsLevelCompleted(1); }));
    // The order of these calls matters for lessons that share an event, as they are tried in list
    // order. At LevelSelectionInit, the spells lesson comes before the rule that skips the
    // equipment.
    AddChestsAndUpgrades(definitions);
    AddLaterBattles(definitions);
    AddRulesUntilTaught(definitions);
    return definitions;
}

// Each follows the one before at once. The menu's start picks the chain up again after a restart.
void EasyTutorialSet::AddChestsAndUpgrades(std::vector<Definition>& definitions) const {
    using enum OpenChestTutorialSequence::ChestTypeTutorial;
    const auto chest = [](auto type, std::vector<std::string> hints) {
        return std::make_unique<OpenChestTutorialSequence>(type, std::move(hints));
    };
    // Called anew for each chest, so the silver and the gold lesson get triggers of their own.
    // Only the menu's start passes a skip here; the summary's trigger keeps the default of 0.
    const auto afterBattle = []() -> Tutorial::TriggerList {
        return {On(GameEvents::OnSummaryOpened),
                On(GameEvents::OnMenuControllerStartBegin, OpenChestTutorialSequence::FromShopButton)};
    };
    const auto afterChest = []() -> Tutorial::TriggerList {
        return {
            std::make_shared<Tutorial::ActionWindowTrigger>(WindowManager::OnWindowClosed, typeid(ChestOpenWindow), 0),
            On(GameEvents::OnMenuControllerStartBegin)};
    };

    definitions.push_back(Once(OpenSilverChestTutorialID,
                               chest(SilverChest, {"new_tutorial_hero_chest_open_0", "new_tutorial_hero_chest_open_1",
                                                   "new_tutorial_hero_chest_open_2"}),
                               afterBattle(),
                               [this] { return IsLevelCompleted(1) && !IsCompleted(OpenSilverChestTutorialID); }));
    definitions.push_back(Once(HeroUpgradeID, std::make_unique<HeroUpgradeTutorialSequence>(), afterChest(), [this] {
        return IsCompleted(OpenSilverChestTutorialID) && !IsCompleted(HeroUpgradeID);
    }));
    definitions.push_back(
        Once(OpenGoldChestTutorialID,
             chest(GoldChest, {"", "new_tutorial_dice_chest_open_1", "new_tutorial_dice_chest_open_2"}), afterBattle(),
             [this] {
                 // Winning level 2 is not enough. A player who has won levels 1 and 2 without
                 // completing the silver chest's lesson is given that one first. HeroUpgradeID is
                 // not asked here, so an unfinished hero upgrade does not hold the gold chest
                 // back.
                 return IsLevelCompleted(2) && IsCompleted(OpenSilverChestTutorialID) &&
                        !IsCompleted(OpenGoldChestTutorialID);
             }));
    definitions.push_back(Once(DiceUpgradeID, std::make_unique<Tutorial::DiceUpgradeTutorialSequence>(), afterChest(),
                               [this] { return IsCompleted(OpenGoldChestTutorialID) && !IsCompleted(DiceUpgradeID); }));
}

void EasyTutorialSet::AddLaterBattles(std::vector<Definition>& definitions) const {
    // The inner lambda copies the level, because the parameter is gone by the time the condition
    // is asked. For level 3 it holds while level 3 of the first world is selected and not yet won,
    // so a replay does not start the lesson.
    const auto isAboutToPlay = [](int level) {
        return [level] { return IsLevelSelected(level) && !IsLevelCompleted(level); };
    };
    definitions.push_back(Once(SpellsTutorialID, std::make_unique<SpellsTutorialSequence>(),
                               {On(GameEvents::LevelSelectionInit)}, isAboutToPlay(spellsTutorialLevel)));
    definitions.push_back(Once(EqAndStaminaTutorialID, std::make_unique<EqStaminaTutorialSequence>(),
                               {On(GameEvents::OnEqSelectionOpened)}, isAboutToPlay(eqStaminaTutorialLevel)));
}

void EasyTutorialSet::AddRulesUntilTaught(std::vector<Definition>& definitions) const {
    // The lesson's ID is recorded only after its battle, so having its level selected must count
    // as well. Otherwise spells would still pass for untaught in the very battle that teaches
    // them.
    const auto spellsTaught = [this] { return IsCompleted(SpellsTutorialID) || IsLevelSelected(spellsTutorialLevel); };
    const auto staminaTaught = [this] {
        return IsCompleted(EqAndStaminaTutorialID) || IsLevelSelected(eqStaminaTutorialLevel);
    };
    definitions.push_back(Repeating(BattleConstraintsID,
                                    std::make_unique<BattleTutorialConstraints>(spellsTaught, staminaTaught),
                                    {On(GameEvents::OnGameplayReady)}, [this] { return IsTutorialSetRelevant(); }));

    // The level is ignored: the answer is the same for each one, and turns false once
    // EqAndStaminaTutorialID is completed. The rule's own start condition can therefore stay true
    // for good.
    const auto canSkip = [this](int /*level*/) { return CanSkipEqSelection(); };
    definitions.push_back(Repeating(EqSelectionSkippingID,
                                    std::make_unique<Tutorial::EqSelectionSkipping>(eqStaminaTutorialLevel, canSkip),
                                    {On(GameEvents::LevelSelectionInit)}, [] { return true; }));
}

// With the stamina lesson at level 3, a save that has only level 1 completed gets the hero and
// keeps its tutorials. Once level 3 is completed too, the die is added and the tutorials are
// switched off.
void EasyTutorialSet::EnsureBackwardsCompatibility() {
    if (IsLevelCompleted(1))
        TutorialGifts::UnlockFirstHero();
    if (!IsLevelCompleted(eqStaminaTutorialLevel))
        return;
    TutorialGifts::TryUnlockDie(TutorialConst::BitingShieldID);
    coordinator.DisableTutorial();
}

// One match is enough: the lesson is recorded, its level was won without it, or its level is
// selected right now.
bool EasyTutorialSet::SpellsUnlocked() const {
    // The selected world is not asked: no other is open this early.
    return IsCompleted(SpellsTutorialID) || IsLevelCompleted(spellsTutorialLevel) ||
           BattleManager::Instance()->SelectedLevelID() == spellsTutorialLevel;
}

} // namespace Kestrun
