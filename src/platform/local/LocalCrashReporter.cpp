#include "platform/local/LocalCrashReporter.h"

#include "platform/local/JsonLinesFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <exception>
#include <utility>

namespace Platform {
namespace {

struct FatalSignal {
    int number;
    std::string_view quotedReason;
};

constexpr std::array<FatalSignal, 5> FatalSignals{{
    {SIGSEGV, R"("Invalid memory access.")"},
    {SIGBUS, R"("Bus error.")"},
    {SIGFPE, R"("Arithmetic error.")"},
    {SIGILL, R"("Illegal instruction.")"},
    {SIGABRT, R"("Aborted.")"},
}};

constexpr std::size_t LongestText = 256;
/// Room for the version and the reason, even if each of their bytes has to be escaped.
constexpr std::size_t LongestLine = 4096;
constexpr std::size_t SpareStackSize = 256 * 1024;

std::string Quoted(std::string_view text) {
    using nlohmann::json;
    return json(text.substr(0, LongestText)).dump(-1, ' ', false, json::error_handler_t::replace);
}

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

/// Stands in for the process's own handlers for as long as it lives.
class LocalCrashReporter::Handlers {
public:
    Handlers(const std::filesystem::path& file, std::string_view version) : log(file), quotedVersion(Quoted(version)) {
        active = this;
        previousTerminate = std::set_terminate(OnTerminate);

        // A stack that has overflowed has no room for the handler.
        const stack_t stack{.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
        ::sigaltstack(&stack, &previousStack);

        struct sigaction action{};
        action.sa_sigaction = OnSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        for (std::size_t i = 0; i < FatalSignals.size(); ++i)
            ::sigaction(FatalSignals[i].number, &action, &previousActions[i]);
    }

    ~Handlers() {
        StandDown();
        ::sigaltstack(&previousStack, nullptr);
        active = nullptr;
    }

    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

    static bool AreInstalled() { return active != nullptr; }

private:
    // Both stand down first, so that neither a failure while reporting nor the abort that follows comes back here.
    [[noreturn]] static void OnTerminate() {
        active->StandDown();
        active->Report(Quoted(DescribeCurrentException()));
        std::terminate();
    }

    static void OnSignal(int number, siginfo_t* info, void* /*context*/) {
        active->StandDown();
        active->Report(std::ranges::find(FatalSignals, number, &FatalSignal::number)->quotedReason);
        // A faulty instruction faults again on return; a signal that was sent has to be sent again.
        if (info->si_code <= 0)
            std::raise(number);
    }

    void StandDown() const {
        for (std::size_t i = 0; i < FatalSignals.size(); ++i)
            ::sigaction(FatalSignals[i].number, &previousActions[i], nullptr);
        std::set_terminate(previousTerminate);
    }

    /// The heap may be what is broken, so this allocates nothing.
    void Report(std::string_view quotedReason) const {
        using namespace std::chrono;
        const auto now = floor<seconds>(system_clock::now());
        const year_month_day date(floor<days>(now));
        const hh_mm_ss time(now - floor<days>(now));

        std::array<char, LongestLine> line;
        const auto written = fmt::format_to_n(
            line.data(), line.size(), R"({{"time":"{}-{:02}-{:02}T{:02}:{:02}:{:02}Z","version":{},"reason":{}}})",
            int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(),
            time.minutes().count(), time.seconds().count(), quotedVersion, quotedReason);
        log.TryAppend({line.data(), written.out});
    }

    /// The handlers belong to the process and are given no object, so the application cannot hold this.
    static inline Handlers* active = nullptr;

    JsonLinesFile log;
    std::string quotedVersion;
    std::terminate_handler previousTerminate = nullptr;
    std::array<struct sigaction, FatalSignals.size()> previousActions{};
    stack_t previousStack{};
    std::array<std::byte, SpareStackSize> spareStack;
};

LocalCrashReporter::LocalCrashReporter(const std::filesystem::path& dataFolder, std::string version)
    : file(dataFolder / FileName), version(std::move(version)) {}

LocalCrashReporter::~LocalCrashReporter() = default;

void LocalCrashReporter::SetReportUncaughtExceptionsAsFatal(bool report) {
    if (!report)
        handlers.reset();
    else if (!Handlers::AreInstalled())
        handlers = std::make_unique<Handlers>(file, version);
}

} // namespace Platform
