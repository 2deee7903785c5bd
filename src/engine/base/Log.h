#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Engine {

enum class Severity { Info, Warning, Error };

/// The process's log. Lines go to standard error unless a `Capture` takes them.
/// An error means a defect: tests and `playtest` fail on one.
class Log {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    /// Takes the log's lines for as long as it lives. The newest one gets them.
    class Capture {
    public:
        explicit Capture(Sink sink);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        /// Hands a line to whoever had the log before.
        void PassOn(Severity severity, std::string_view line) const;

    private:
        friend class Log;
        Sink sink;
        Capture* previous;
    };

    static void Write(Severity severity, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// Runs game code on the engine's behalf: an exception is logged and ends only that call.
template <class Call>
void Guarded(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& error) {
        Log::Write(Severity::Error, error.what());
    }
}

} // namespace Engine
