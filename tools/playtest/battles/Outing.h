#pragma once

#include "content/ContentWorld.h"
#include "content/enums/CharacterEnums.h"

#include <string>
#include <vector>

namespace Playtest {

using Level = Content::ContentWorld::ParsedLevel;

/// The levels of all worlds, in the order of play. A level's stage is its place in this list, from 1.
std::vector<const Level*> AllLevels();
int StageOf(const Level& level);
/// A restart loads the levels anew, so whatever outlasts one keeps the stage.
const Level& LevelAt(int stage);

/// What a player settles before a battle: where to go, with whom, and with what.
struct Outing {
    int stage = 1;
    Content::HeroID hero = Content::HeroID::None;
    /// The hero's own die first.
    std::vector<int> dice;

    /// Leaves it with the `BattleManager`, as the menus would.
    void Select() const;
    std::string ToString() const;
};

} // namespace Playtest
