#pragma once

#include "platform/ICrashReporter.h"
#include "platform/local/JsonLinesFile.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// Leaves a line in a file of the data folder when an exception that nobody catches ends the process.
class LocalCrashReporter final : public ICrashReporter {
public:
    static constexpr std::string_view FileName = "crashes.jsonl";

    LocalCrashReporter(const std::filesystem::path& dataFolder, std::string version);
    ~LocalCrashReporter() override { SetReportUncaughtExceptionsAsFatal(false); }
    LocalCrashReporter(const LocalCrashReporter&) = delete;
    LocalCrashReporter& operator=(const LocalCrashReporter&) = delete;

    void SetReportUncaughtExceptionsAsFatal(bool report) override;

private:
    [[noreturn]] static void ReportAndTerminate();

    /// The terminate handler belongs to the process and takes no argument, so the application cannot hold this.
    static inline LocalCrashReporter* active = nullptr;

    JsonLinesFile log;
    std::string version;
    std::terminate_handler previousHandler = nullptr;
};

} // namespace Platform
