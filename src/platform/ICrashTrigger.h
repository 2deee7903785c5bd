#pragma once

namespace Platform {

enum class CrashKind { AccessViolation, FatalError, Abort, PureVirtualFunction, RuntimeAbort };

/// Ends the process on purpose, so that crash reporting can be tried out.
class ICrashTrigger {
public:
    virtual ~ICrashTrigger() = default;
    virtual void ForceCrash(CrashKind kind) = 0;
};

} // namespace Platform
