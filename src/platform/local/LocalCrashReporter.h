#pragma once

#include "platform/ICrashReporter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// Leaves a line in a file of the data folder when an exception that nobody catches, or a fatal signal, ends the
/// process. The crash then takes the course that it would have taken anyway.
class LocalCrashReporter final : public ICrashReporter {
public:
    static constexpr std::string_view FileName = "crashes.jsonl";

    LocalCrashReporter(const std::filesystem::path& dataFolder, std::string version);
    ~LocalCrashReporter() override;

    /// Only one reporter of a process can be on at a time.
    void SetReportUncaughtExceptionsAsFatal(bool report) override;

private:
    class Handlers;

    std::filesystem::path file;
    std::string version;
    std::unique_ptr<Handlers> handlers;
};

} // namespace Platform
