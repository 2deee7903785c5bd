/*
 * Keeps the throw and its message formatting out of the `Ref` template.
 */
#include "engine/base/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void ThrowMissingReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("Used a {} that was never set or has been destroyed", typeName));
}

} // namespace Engine
