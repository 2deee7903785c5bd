/*
 * Offers one lesson at the menu's start for as long as level 1 of the first world is not
 * completed.
 */
#include "tutorial/sets/MonolithTutorialSet.h"

#include "core/GameEvents.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/menu/sequences/MonolithTutorialSequence.h"

namespace Kestrun {

std::vector<TutorialSet::Definition> MonolithTutorialSet::TutorialDefinitions() {
    std::vector<Definition> definitions;
    // The condition is the same as IsTutorialSetRelevant, so a lost or abandoned first battle
    // leaves the lesson on offer.
    definitions.push_back(Once(MonolithTutorialID, std::make_unique<MonolithTutorialSequence>(),
                               {On(GameEvents::OnMenuControllerStartBegin)}, [] { return !IsLevelCompleted(1); }));
    return definitions;
}

void MonolithTutorialSet::EnsureBackwardsCompatibility() {
    if (!IsLevelCompleted(1))
        TutorialGifts::TryUnlockDie(TutorialConst::BitingShieldID);
}

} // namespace Kestrun
