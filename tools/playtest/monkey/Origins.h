#pragma once

#include "playtest/driver/Driver.h"

#include <string>

namespace Playtest {

class Whim;

/// The player as whom a run of the monkey starts.
struct Origin {
    std::string name;
    std::optional<Content::TutorialVariant> tutorials;
    /// The share of the game that has been played.
    float progress = 0.f;
};

/// Successive seeds take the origins in turn.
Origin OriginOf(std::uint64_t seed);

/// Gives a game that has just started remote values and the origin's save, both drawn at random, and restarts it.
void SetOut(Driver& game, const Origin& origin, Whim& whim);

} // namespace Playtest
