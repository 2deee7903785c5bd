/*
 * Keeps the two debug flags: waking sets both without raising the event, while an accepted request
 * stores its value before raising it.
 */
#include "debug/DebugManager.h"

#include "debug/DebugAccess.h"

namespace Kestrun {

void DebugManager::SetShowDebug(bool show) {
    if (show && !DebugEnabled())
        return;
    *showDebug = show;
    OnShowDebugChanged.Raise(show);
}

void DebugManager::OnCreate() {
    *debugEnabled = Service<DebugAccess>().IsGranted();
    *showDebug = false;
}

} // namespace Kestrun
