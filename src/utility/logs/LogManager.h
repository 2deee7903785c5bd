#pragma once

#include "core/singletons/ComponentSingleton.h"
#include "utility/logs/LogHandler.h"

#include <map>
#include <string>

namespace Utility::Logs {

/// Keeps one logger for each id. They are its children, in the order they were made.
class LogManager : public ComponentSingleton<LogManager> {
public:
    /// Makes the logger when it is first asked for.
    LogHandler& Get(const std::string& id);

private:
    std::map<std::string, Ref<LogHandler>> loggers;
};

} // namespace Utility::Logs
