/*
 * Finds the logger of an id, or spawns it as a child node when the map holds none.
 */
#include "utility/logs/LogManager.h"

#include "utility/scene/CreationHelper.h"

namespace Utility::Logs {

LogHandler& LogManager::Get(const std::string& id) {
    Ref<LogHandler>& logger = loggers[id];
    if (!logger) {
        logger = CreationHelper::SpawnScriptInstance<LogHandler>(GetNode(), "Logger:" + id);
        logger->Init(id);
    }
    return *logger;
}

} // namespace Utility::Logs
