#include "debug/DebugAccess.h"

namespace Kestrun {

// No other file is compiled with the option, so switching it rebuilds only this one.
DebugAccess::DebugAccess() : granted(KESTRUN_DEBUG_TOOLS) {}

} // namespace Kestrun
