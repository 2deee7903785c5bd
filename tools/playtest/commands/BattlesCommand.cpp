/*
 * Plays one random battle for each seed in a row, and adds up the outcomes and turns for a closing
 * line. A `Failure` is logged and counted, and the run goes on with the next seed; the logged
 * error still makes the program's exit code a failure.
 */
#include "engine/base/Log.h"
#include "playtest/battles/BattleSimulator.h"
#include "playtest/commands/Command.h"
#include "playtest/hands/Failure.h"

#include <array>
#include <iostream>

namespace Playtest {

void DefineBattlesCommand(Command& command) {
    command.Introduce("battles", "Plays random battles without a view, and names the seed of any that goes wrong");
    const int& count = command.Option("--count", 100, "How many; each takes the next seed");
    const bool& list = command.Flag("--list", "Also print a line for each battle");
    // The options are references to values that the command keeps, so they may be used after this
    // function has returned. A local variable captured here could not.
    command.OnRun([&] {
        // Indexed by the number of the report's outcome, so the names must keep the order of that
        // enumeration.
        constexpr std::array OutcomeNames{"won", "lost", "undecided"};
        std::array<int, OutcomeNames.size()> outcomes{};
        int failures = 0;
        long turns = 0;

        BattleSimulator simulator;
        for (int index = 0; index < count; ++index) {
            // With `--seed 40 --count 3` the battles take the seeds 40, 41 and 42.
            const std::uint64_t seed = command.GameSettings().seed + static_cast<std::uint64_t>(index);
            try {
                const auto [outing, report] = simulator.Play(seed);
                const auto outcome = static_cast<std::size_t>(report.outcome);
                ++outcomes.at(outcome);
                turns += report.turns;
                if (list)
                    std::cout << fmt::format("{}: {}: {} in {} turns and {} moves, with {}% health\n", seed,
                                             outing.ToString(), OutcomeNames.at(outcome), report.turns, report.moves,
                                             report.healthPercent);
            } catch (const Failure& failure) {
                Engine::Log::Error("{}", failure.what());
                ++failures;
            }
        }
        std::cout << fmt::format("{} battles: {} won, {} lost, {} undecided, {} failed; {} turns in all\n", count,
                                 outcomes[0], outcomes[1], outcomes[2], failures, turns);
    });
}

} // namespace Playtest
