#pragma once

namespace Platform {

/// Reports what ends the process. It is off until it is switched on.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetReportUncaughtExceptionsAsFatal(bool report) = 0;
};

} // namespace Platform
