/*
 * Converts between levels and their stage numbers, and passes an outing on to the battle and hero
 * managers. Both conversions rebuild the list from `AllLevels`, so they agree as long as the
 * loaded content stays the same.
 */
#include "playtest/battles/Outing.h"

#include "data/campaign/BattleManager.h"
#include "data/heroes/HeroManager.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

std::vector<const Level*> AllLevels() {
    std::vector<const Level*> levels;
    for (const auto& world : ContentWorld::Instance().worlds) {
        for (const Level& level : world.levels)
            levels.push_back(&level);
    }
    return levels;
}

int StageOf(const Level& level) {
    const auto levels = AllLevels();
    // The search compares addresses, so a copy of a level is not found and gives the list's size
    // plus one.
    return static_cast<int>(std::ranges::find(levels, &level) - levels.begin()) + 1;
}

const Level& LevelAt(int stage) {
    // `at` throws for a stage outside the list, 0 included.
    return *AllLevels().at(static_cast<std::size_t>(stage - 1));
}

void Outing::Select() const {
    const Level& level = LevelAt(stage);
    auto& battles = *BattleManager::Instance();
    battles.SelectWorld(static_cast<int>(level.worldID));
    battles.SelectLevel(level.worldLevel);

    Hero& chosen = *HeroManager::Instance()->GetHero(hero);
    chosen.SelectDice(dice);
    battles.SelectHero(chosen);
}

std::string Outing::ToString() const {
    return fmt::format("stage {}, {} with dice {}", stage, EnumName(hero), fmt::join(dice, " "));
}

} // namespace Playtest
