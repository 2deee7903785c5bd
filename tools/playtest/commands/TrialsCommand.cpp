/*
 * Fights a number of battles on each level in a range, at a strength set by the level's place, and
 * compares how they went. Each battle is added to several tallies, one for every line that
 * `LinesOf` names, and the tallies are grouped into tables by heading. `Print` turns the sums into
 * averages only at the end.
 */
#include "playtest/battles/BattleSimulator.h"
#include "playtest/commands/Command.h"
#include "playtest/commands/HeroOption.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace Playtest {

namespace {

/// The sums over the battles that share a line of the table.
struct Tally {
    int battles = 0;
    int wins = 0;
    int challenges = 0;
    // Leaves out the battles that were not won, so its average is taken over the wins.
    int turnsOfWins = 0;
    // A sum of percentages, divided by the number of battles when printed.
    int healthPercent = 0;
    int longest = 0;

    void Add(const BattleReport& report) {
        ++battles;
        wins += report.IsWon();
        challenges += report.challengeMet;
        turnsOfWins += report.IsWon() ? report.turns : 0;
        healthPercent += report.healthPercent;
        longest = std::max(longest, report.turns);
    }
};

/// The lines of the table in which a battle counts, under the heading of each.
std::vector<std::pair<std::string, std::string>> LinesOf(const Outing& outing) {
    const std::string hero = Utility::EnumName(outing.hero);
    // Padding keeps the levels up to 99 in order, as the map sorts by text and would put 10 before
    // 2. A battle counts twice under "die", once for each of the two dice after the first.
    return {{"stage", fmt::format("{:02}", outing.stage)},
            {"hero", hero},
            {"die", std::to_string(outing.dice.at(1))},
            {"die", std::to_string(outing.dice.at(2))},
            {"kit", fmt::format("{} {} {}", hero, outing.dice.at(1), outing.dice.at(2))}};
}

void Print(const std::string& heading, const std::map<std::string, Tally>& lines) {
    std::cout << fmt::format("{:17} battles   won  health  challenge  turns  longest\n", heading);
    for (const auto& [name, tally] : lines) {
        // A line exists only once a battle was added, so `battles` is at least 1. There may be no
        // wins, and then the divisor 1 gives 0.0 turns. With 3 wins in 8 battles the whole-number
        // division shows 37%.
        std::cout << fmt::format("{:17} {:7} {:4}% {:6}% {:9.1f}% {:6.1f} {:8}\n", name, tally.battles,
                                 100 * tally.wins / tally.battles, tally.healthPercent / tally.battles,
                                 100.0 * tally.challenges / tally.battles,
                                 1.0 * tally.turnsOfWins / std::max(tally.wins, 1), tally.longest);
    }
}

} // namespace

void DefineTrialsCommand(Command& command) {
    command.Introduce("trials", "Compares levels, heroes and dice at the strength that is usual for each level");
    const int& count = command.Option("--count", 100, "Battles on each level");
    const int& first = command.Option("--from", 6, "The first level, counted through all worlds");
    const int& last = command.Option("--to", 1000, "The last level");
    const int& ahead = command.Option("--ahead", 0, "Play with the strength of so many levels later");
    const std::string& hero = command.Option("--hero", "", "Play only this hero");
    const bool& kits = command.Flag("--kits", "Also list each hero with each pair of dice");
    command.OnRun([&] {
        const auto heroID = hero.empty() ? Content::HeroID::None : HeroNamed(hero);
        BattleSimulator simulator;
        std::map<std::string, std::map<std::string, Tally>> tables;
        std::uint64_t seed = command.GameSettings().seed;
        for (const Level* level : AllLevels()) {
            const int stage = StageOf(*level);
            // A level outside the range uses up no seeds, so the seed of a given battle depends on
            // `--from` and `--count`.
            for (int index = 0; index < count && stage >= first && stage <= last; ++index) {
                const auto [outing, report] =
                    simulator.Play(seed++, [&] { return SetUpBattleAtPar(*level, heroID, stage + ahead); });
                for (const auto& [heading, name] : LinesOf(outing))
                    tables[heading][name].Add(report);
            }
        }
        for (const auto& [heading, lines] : tables) {
            // The kits are tallied in any case; the flag only decides whether they are printed.
            if (kits || heading != "kit")
                Print(heading, lines);
        }
    });
}

} // namespace Playtest
