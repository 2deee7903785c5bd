#pragma once

namespace Kestrun {

/// The service that says whether this run of the game has the debug tools. Only a test or a tool hands in its own.
class DebugAccess {
public:
    /// As the build option `KESTRUN_DEBUG_TOOLS` has it.
    DebugAccess();
    explicit DebugAccess(bool granted) : granted(granted) {}

    bool IsGranted() const { return granted; }

private:
    bool granted;
};

} // namespace Kestrun
