/*
 * Gives the tutorial manager a reference to this component on creation.
 */
#include "screens/summary/SummaryTutorial.h"

#include "tutorial/TutorialManager.h"

namespace Kestrun {

void SummaryTutorial::OnCreate() {
    TutorialManager::Instance()->summaryTutorial = *this;
}

} // namespace Kestrun
