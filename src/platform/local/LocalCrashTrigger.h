#pragma once

#include "platform/ICrashTrigger.h"

namespace Platform {

/// Really crashes. There is no managed run time, so its abort is a plain one.
class LocalCrashTrigger final : public ICrashTrigger {
public:
    [[noreturn]] void ForceCrash(CrashKind kind) override;
};

} // namespace Platform
