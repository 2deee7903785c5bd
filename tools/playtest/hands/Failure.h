#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Playtest {

/// The game did not let a script or a test go on: a name was not found, or a wait ran out.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Playtest
