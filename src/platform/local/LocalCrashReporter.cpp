#include "platform/local/LocalCrashReporter.h"

#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Platform {
namespace {

std::string DescribeCurrentException() {
    try {
        if (const std::exception_ptr exception = std::current_exception())
            std::rethrow_exception(exception);
        return "Terminated without an exception.";
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An exception of an unknown type.";
    }
}

} // namespace

LocalCrashReporter::LocalCrashReporter(const std::filesystem::path& dataFolder, std::string version)
    : log(dataFolder / FileName), version(std::move(version)) {}

void LocalCrashReporter::SetReportUncaughtExceptionsAsFatal(bool report) {
    if (report && !active) {
        active = this;
        previousHandler = std::set_terminate(ReportAndTerminate);
    } else if (!report && active == this) {
        active = nullptr;
        std::set_terminate(previousHandler);
    }
}

void LocalCrashReporter::ReportAndTerminate() {
    using Json = nlohmann::ordered_json;
    LocalCrashReporter& reporter = *active;
    // Switched off first, so that a failure while reporting cannot come back here.
    reporter.SetReportUncaughtExceptionsAsFatal(false);

    const Json line{{"time", Engine::SystemClock().UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")},
                    {"version", reporter.version},
                    {"reason", DescribeCurrentException()}};
    reporter.log.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::terminate();
}

} // namespace Platform
