#pragma once

#include "content/enums/CharacterEnums.h"
#include "playtest/hands/Failure.h"

#include <string>

namespace Playtest {

/// The hero that a `--hero` option names, such as "sir_ralf".
inline Content::HeroID HeroNamed(const std::string& name) {
    if (const auto hero = Utility::ParseEnum<Content::HeroID>(name))
        return *hero;
    throw Failure("There is no hero {}", name);
}

} // namespace Playtest
