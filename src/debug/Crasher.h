#pragma once

#include "platform/ICrashTrigger.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// Actions for a developer's own buttons, each of which crashes the game in one way. No scene of the game has it.
class Crasher final : public Component {
public:
    static void ForceCrashAccessViolation() { Crash(Platform::CrashKind::AccessViolation); }
    static void ForceCrashFatalError() { Crash(Platform::CrashKind::FatalError); }
    static void ForceCrashAbort() { Crash(Platform::CrashKind::Abort); }
    static void ForceCrashPureVirtualFunction() { Crash(Platform::CrashKind::PureVirtualFunction); }
    static void ForceCrashRuntimeAbort() { Crash(Platform::CrashKind::RuntimeAbort); }

private:
    static void Crash(Platform::CrashKind kind) { Service<Platform::ICrashTrigger>().ForceCrash(kind); }
};

} // namespace Kestrun
