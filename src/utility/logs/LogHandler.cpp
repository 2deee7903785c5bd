/*
 * Drops messages that the logger's switch or level rules out and sends the others to its sink as
 * one line. With the id "Shop", the warning "late" becomes "[Shop]: late".
 */
#include "utility/logs/LogHandler.h"

namespace Utility::Logs {
namespace {

Severity SeverityOf(LogLevel level) {
    switch (level) {
    case LogLevel::Log: return Severity::Info;
    case LogLevel::Warning: return Severity::Warning;
    default: return Severity::Error;
    }
}

} // namespace

void LogHandler::Write(LogLevel level, std::string_view message, const Node* context) const {
    if (!IsLogTypeAllowed(level))
        return;
    // An exception's text goes out without the id.
    std::string line = level == LogLevel::Exception ? std::string(message) : fmt::format("[{}]: {}", id, message);
    if (context)
        line += fmt::format(" ({})", context->Path());
    logHandler(SeverityOf(level), line);
}

} // namespace Utility::Logs
