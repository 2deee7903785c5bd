#pragma once

#include "debug/DebugManager.h"
#include "tutorial/TutorialManager.h"

namespace Kestrun::Tutorial {

/// A debug button that switches the tutorials off. It shows if the debug tools do and a tutorial is running when the
/// menu starts, and stays as it is from then on.
class SkipTutorialBtn final : public Component {
public:
    static void Skip() { TutorialManager::Instance()->Skip(); }

    void OnShowDebugChanged(bool /*showDebug*/) { Refresh(); }
    void OnInProgressChanged(bool /*inProgress*/) { Refresh(); }

private:
    void OnStart() override { Refresh(); }

    void Refresh() { SetActive(DebugManager::ShowDebug() && TutorialManager::Instance()->InProgress()); }
};

} // namespace Kestrun::Tutorial
