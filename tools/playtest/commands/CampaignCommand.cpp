/*
 * Plays one or more whole campaigns, each on its own seed, and prints a line for each and a table
 * of them all. The same strategy settings serve every campaign, while the game behind
 * `ICampaignGame` is made anew each time, either from the rules alone or by touch.
 */
#include "playtest/campaign/RulesOnlyCampaign.h"
#include "playtest/commands/Command.h"
#include "playtest/commands/HeroOption.h"
#include "playtest/hands/Failure.h"
#include "playtest/touch/TouchCampaign.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>

namespace Playtest {

void DefineCampaignCommand(Command& command) {
    command.Introduce("campaign", "Plays a new save to the last boss, spending only what it earns");
    const bool& rulesOnly = command.Flag("--rules-only", "Play through the managers, without a view");
    const int& count = command.Option("--count", 1, "How many campaigns; each takes the next seed");
    const int& lastStage = command.Option("--to", std::numeric_limits<int>::max(), "Stop after so many levels");
    const std::string& hero = command.Option("--hero", "sir_ralf", "The hero to play as soon as it is owned");
    const bool& noUpgrades = command.Flag("--no-upgrades", "Buy nothing but what the tutorials insist on");
    const std::string& shots = command.Option("--shots", "", "A folder for a picture of each new screen");
    command.OnRun([&] {
        // The name is looked up inside the action, because the options have their values only once
        // the arguments are parsed. An unknown hero throws before any game is made.
        const CampaignStrategy strategy({.favourite = HeroNamed(hero), .upgrades = !noUpgrades});

        if (count > 1 && !command.GameSettings().dataFolder.empty())
            throw Failure("One data folder holds one save: play one campaign with --data-dir");
        std::vector<CampaignReport> reports;
        for (int index = 0; index < count; ++index) {
            Driver::Settings settings = command.GameSettings();
            // The settings are a fresh copy in each round, so the index is added to the given seed
            // and not to the last sum: from 7 the seeds are 7, 8 and 9.
            const std::uint64_t seed = settings.seed += static_cast<std::uint64_t>(index);
            std::unique_ptr<ICampaignGame> game;
            // Only the seed and the data folder reach this kind of game; `--size`, `--tutorials`
            // and `--shots` matter to the other one.
            if (rulesOnly)
                game = std::make_unique<RulesOnlyCampaign>(seed, settings.dataFolder);
            else
                game = std::make_unique<TouchCampaign>(settings, shots);
            const CampaignReport& report = reports.emplace_back(PlayCampaign(*game, strategy, lastStage));
            std::cout << fmt::format("Seed {}: {} stage {} after {} battles and {} restart{}\n", seed,
                                     IsFinished(report) ? "won" : "gave up at", report.size(), BattlesIn(report),
                                     game->Restarts(), game->Restarts() == 1 ? "" : "s");
        }
        std::cout << Tabulate(reports);
        // Thrown after the table, so that the results are printed even when a campaign fell short.
        if (const auto finished = std::ranges::count_if(reports, IsFinished); finished < count)
            throw Failure("Only {} of {} campaigns were finished", finished, count);
    });
}

} // namespace Playtest
