#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// The switch on which the debug tools hang. On waking it hides them, and allows them only if `DebugAccess` does.
class DebugManager final : public Component {
public:
    /// Raised by every request that is accepted, even one that changes nothing.
    static inline AppEvent<bool> OnShowDebugChanged;

    /// Whether debugging is allowed at all.
    static bool DebugEnabled() { return *debugEnabled; }
    /// Whether the debug-only elements are shown.
    static bool ShowDebug() { return *showDebug; }
    /// A request to show is ignored unless debugging is allowed.
    static void SetShowDebug(bool show);

private:
    void OnCreate() override;

    static inline AppWide<bool> debugEnabled;
    static inline AppWide<bool> showDebug;
};

} // namespace Kestrun
