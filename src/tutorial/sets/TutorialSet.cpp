/*
 * Supplies what the concrete sets build their definitions from: questions about the first world's
 * levels, and helpers that bind a sequence, its triggers and its start condition to the shared
 * coordinator.
 */
#include "tutorial/sets/TutorialSet.h"

#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "tutorial/TutorialConst.h"

namespace Kestrun {

// A level that has no data counts as not completed, so conditions may ask about it without a check
// of their own.
bool TutorialSet::IsLevelCompleted(int level) {
    const LevelData* data = BattleManager::Instance()->GetLevelData(TutorialConst::FirstWorldID, level);
    return data && data->IsCompleted();
}

// Both IDs must match, because level numbers alone do not tell worlds apart: level 2 of another
// world gives false.
bool TutorialSet::IsLevelSelected(int level) {
    const BattleManager& campaign = *BattleManager::Instance();
    return campaign.SelectedWorldID() == TutorialConst::FirstWorldID && campaign.SelectedLevelID() == level;
}

TutorialSet::Definition TutorialSet::Once(std::string_view id, std::unique_ptr<Tutorial::TutorialSequence> sequence,
                                          Tutorial::TriggerList triggers, std::function<bool()> condition) const {
    return {.tutorialID = std::string(id),
            .tutorial = std::make_unique<Tutorial::Tutorial>(coordinator, std::move(sequence), std::move(triggers)),
            .startConditionsMet = std::move(condition)};
}

TutorialSet::Definition TutorialSet::Repeating(std::string_view id,
                                               std::unique_ptr<Tutorial::TutorialSequence> sequence,
                                               Tutorial::TriggerList triggers, std::function<bool()> condition) const {
    // Differs from Once in this flag alone, so a change to Once reaches the repeating rules too.
    Definition definition = Once(id, std::move(sequence), std::move(triggers), std::move(condition));
    definition.doNotEndDuringTutorial = true;
    return definition;
}

std::shared_ptr<Tutorial::ITrigger> TutorialSet::On(AppEvent<>& event, int skip) {
    return std::make_shared<Tutorial::ActionTrigger>(event, skip);
}

} // namespace Kestrun
