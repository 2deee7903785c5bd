#include "tutorial/sets/EasyTutorialSet.h"

#include "core/GameEvents.h"
#include "data/campaign/BattleManager.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/battle/scripts/BattleTutorialConstraints.h"

namespace Kestrun {

std::vector<TutorialSet::Definition> EasyTutorialSet::TutorialDefinitions() {
    std::vector<Definition> definitions;

    const auto spellsTaught = [this] { return IsCompleted(SpellsTutorialID) || IsLevelSelected(spellsTutorialLevel); };
    const auto staminaTaught = [this] {
        return IsCompleted(EqAndStaminaTutorialID) || IsLevelSelected(eqStaminaTutorialLevel);
    };
    definitions.push_back(Repeating(BattleConstraintsID,
                                    std::make_unique<BattleTutorialConstraints>(spellsTaught, staminaTaught),
                                    {On(GameEvents::OnGameplayReady)}, [this] { return IsTutorialSetRelevant(); }));
    return definitions;
}

void EasyTutorialSet::EnsureBackwardsCompatibility() {
    if (IsLevelCompleted(1))
        TutorialGifts::UnlockFirstHero();
    if (!IsLevelCompleted(eqStaminaTutorialLevel))
        return;
    TutorialGifts::TryUnlockDie(TutorialConst::BitingShieldID);
    coordinator.DisableTutorial();
}

bool EasyTutorialSet::SpellsUnlocked() const {
    // The selected world is not asked: no other is open this early.
    return IsCompleted(SpellsTutorialID) || IsLevelCompleted(spellsTutorialLevel) ||
           BattleManager::Instance()->SelectedLevelID() == spellsTutorialLevel;
}

} // namespace Kestrun
