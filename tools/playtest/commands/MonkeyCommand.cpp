/*
 * Plays games with random touches, one after another on rising seeds, until the wanted number of
 * touches is used up. `FindFault` turns an exception from a game into a text with its evidence,
 * which is logged, and the next game follows. The findings are shared by all the games and summed
 * up at the end.
 */
#include "playtest/commands/Command.h"
#include "playtest/monkey/Monkey.h"

#include <algorithm>
#include <iostream>

namespace Playtest {
namespace {

/// Nothing if the game stood up to it.
std::optional<std::string> FindFault(std::uint64_t seed, int touches, const std::filesystem::path& shots,
                                     Findings& findings) {
    // Lives outside the `try`, so that the handler can still picture and question the broken game.
    Monkey monkey(seed, findings);
    try {
        monkey.Play(touches);
        return std::nullopt;
    } catch (const std::exception& fault) {
        if (!shots.empty())
            monkey.Shot(shots / fmt::format("{}.png", seed));
        return fmt::format("{}\n{}", fault.what(), monkey.Evidence());
    }
}

} // namespace

void DefineMonkeyCommand(Command& command) {
    command.Introduce("monkey", "Touches the game at random, and names the seed of any game that breaks");
    const int& touches = command.Option("--touches", 10000, "How many in all");
    const int& perGame = command.Option("--per-game", 2500, "After so many touches a new game takes the next seed");
    const std::string& shots = command.Option("--shots", "", "A folder for a screenshot of each game that fails");
    command.OnRun([&] {
        // With 0 the number of touches left would not fall, and the loop would not end.
        if (perGame < 1)
            throw Failure("A game needs at least one touch");
        Findings findings;
        std::uint64_t seed = command.GameSettings().seed;
        // With 6000 touches at 2500 a game, three games play 2500, 2500 and 1000.
        for (int left = touches; left > 0; left -= perGame, ++seed) {
            // Said beforehand, because a crash would leave no chance to.
            std::cout << fmt::format("Seed {}: {}", seed, OriginOf(seed).name) << '\n' << std::flush;
            if (const auto fault = FindFault(seed, std::min(left, perGame), shots, findings))
                Engine::Log::Error("Seed {} failed: {}", seed, *fault);
        }
        std::cout << findings.Summary();
    });
}

} // namespace Playtest
