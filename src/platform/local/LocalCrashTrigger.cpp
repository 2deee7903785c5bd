#include "platform/local/LocalCrashTrigger.h"

#include <cxxabi.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace Platform {
namespace {

/// Ends as an exception that nobody catches does; a plain throw would only end the engine's current callback.
[[noreturn]] void TerminateWithException() {
    try {
        throw std::runtime_error("Forced fatal error");
    } catch (const std::runtime_error&) {
        std::terminate();
    }
}

} // namespace

void LocalCrashTrigger::ForceCrash(CrashKind kind) {
    if (kind == CrashKind::AccessViolation)
        std::raise(SIGSEGV);
    else if (kind == CrashKind::FatalError)
        TerminateWithException();
    else if (kind == CrashKind::PureVirtualFunction)
        abi::__cxa_pure_virtual();
    std::abort();
}

} // namespace Platform
