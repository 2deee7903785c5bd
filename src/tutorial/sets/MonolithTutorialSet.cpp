#include "tutorial/sets/MonolithTutorialSet.h"

#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"

namespace Kestrun {

std::vector<TutorialSet::Definition> MonolithTutorialSet::TutorialDefinitions() {
    std::vector<Definition> definitions;
    return definitions;
}

void MonolithTutorialSet::EnsureBackwardsCompatibility() {
    if (!IsLevelCompleted(1))
        TutorialGifts::TryUnlockDie(TutorialConst::BitingShieldID);
}

} // namespace Kestrun
