#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Playtest {

/// Something that would react to a finger now.
struct Touchable {
    /// Its parent's name and its own, without digits, so that the cards of one list are of one kind.
    std::string kind;
    Engine::Rect rect;
    Engine::Vec2 point{0.f};
    /// It is a list, a slider or a spell.
    bool drags = false;
};

/// A rougher look than `Sight` takes, and far cheaper. The dice on the table are not among them.
std::vector<Touchable> Touchables();

/// The name of the window on top, or else of the page or scene.
std::string CurrentPlace();

std::string WithoutDigits(std::string name);

} // namespace Playtest
