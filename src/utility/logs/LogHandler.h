#pragma once

#include "utility/Prelude.h"
#include "utility/logs/Debug.h"

#include <string>
#include <string_view>

namespace Utility::Logs {

/// From the least to the most verbose.
enum class LogLevel { None, Exception, Error, Warning, Log };

/// The logger of one named source, with its own switch and level. `LogManager` hands them out.
class LogHandler : public Component {
public:
    void Init(std::string loggerID) { id = std::move(loggerID); }
    bool IsLogTypeAllowed(LogLevel level) const { return logEnabled && enabledLevel >= level; }

    /// `context` is the node that the line is about.
    template <class Message>
    void Log(const Message& message, const Node* context = nullptr) const {
        Write(LogLevel::Log, GetString(message), context);
    }
    template <class Message>
    void LogWarning(const Message& message, const Node* context = nullptr) const {
        Write(LogLevel::Warning, GetString(message), context);
    }
    template <class Message>
    void LogError(const Message& message, const Node* context = nullptr) const {
        Write(LogLevel::Error, GetString(message), context);
    }
    void LogException(const std::exception& exception, const Node* context = nullptr) const {
        Write(LogLevel::Exception, exception.what(), context);
    }

    static std::string GetString(std::nullptr_t) { return "Null"; }
    template <class Message>
    static std::string GetString(const Message& message) {
        return fmt::format("{}", message);
    }

    bool logEnabled = true;
    LogLevel enabledLevel = LogLevel::Log;
    Engine::Log::Sink logHandler = Debug::Logger();

private:
    void Write(LogLevel level, std::string_view message, const Node* context) const;

    std::string id;
};

} // namespace Utility::Logs
