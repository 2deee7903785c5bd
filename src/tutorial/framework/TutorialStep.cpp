/*
 * Drops the subscriptions before the clean-up, so that an event raised there cannot complete the
 * step again through them.
 */
#include "tutorial/framework/TutorialStep.h"

namespace Kestrun::Tutorial {

void TutorialStep::Complete() {
    subscriptions.Clear();
    OnComplete();
    OnCompleted.Raise();
}

} // namespace Kestrun::Tutorial
