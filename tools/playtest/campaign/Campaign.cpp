/*
 * Carries a strategy through a campaign, stage by stage, and sums up the outcome. Within a stage
 * the strategy's errands are run until it has none left, then it picks an outing, the game plays
 * it, and the strategy learns from the result. The tutorials fill the first entries of the report,
 * and each later stage adds one, which is why a position in it can be read as a stage number.
 */
#include "playtest/campaign/Campaign.h"

#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

constexpr int MostAttempts = 25;

StageReport PlayStage(ICampaignGame& game, CampaignStrategy& strategy, int number) {
    StageReport stage;
    // Replays do not use up attempts, and winning one does not end the loop, because `lastAttempt`
    // changes only after a battle at the stage itself.
    while (!stage.lastAttempt.IsWon() && stage.attempts < MostAttempts) {
        // Asks again after each errand, as every purchase changes what can be afforded. `Run` must
        // really carry the errand out, or the same one would come back forever.
        while (const auto errand = strategy.ChooseErrand())
            game.Run(*errand);

        const Outing outing = strategy.ChooseOuting();
        const BattleReport battle = game.Play(outing);
        // Has to come before the test for a replay, since the strategy counts its replays here
        // too.
        strategy.Learn(outing, battle);
        if (outing.stage != number) {
            ++stage.replays;
            continue;
        }
        ++stage.attempts;
        stage.lastAttempt = battle;
        stage.heroTier = HeroManager::Instance()->GetHero(outing.hero)->Tier();
        stage.sideUpgrades = 0;
        for (const int die : outing.dice)
            stage.sideUpgrades += DieManager::Instance()->GetDie(die)->NumberOfSidesUpgrades();
    }
    return stage;
}

std::string TabulateStage(std::size_t number, const std::vector<StageReport>& runs) {
    // `invoke` lets a figure be a member pointer or a lambda. The division needs at least one run,
    // which `Tabulate` makes sure of.
    const auto mean = [&](auto figure) {
        double sum = 0;
        for (const StageReport& run : runs)
            sum += std::invoke(figure, run);
        return sum / static_cast<double>(runs.size());
    };
    return fmt::format("{:5} {:5} {:9.1f} {:5} {:8.1f} {:6.1f} {:6.0f}% {:5.1f} {:6.1f}\n", number, runs.size(),
                       mean(&StageReport::attempts), std::ranges::max(runs, {}, &StageReport::attempts).attempts,
                       mean(&StageReport::replays), mean([](const auto& run) { return run.lastAttempt.turns; }),
                       mean([](const auto& run) { return run.lastAttempt.healthPercent; }),
                       mean(&StageReport::heroTier), mean(&StageReport::sideUpgrades));
}

} // namespace

CampaignReport PlayCampaign(ICampaignGame& game, CampaignStrategy strategy, int lastStage) {
    CampaignReport report;
    for (const auto& battles : game.PlayTutorials())
        report.push_back({.attempts = static_cast<int>(battles.size()), .lastAttempt = battles.back()});

    // Stops after a stage that was not won, at `lastStage`, or when no unwon level is left. The
    // tutorials count towards `lastStage`.
    while (IsFinished(report) && std::ssize(report) < lastStage && CampaignStrategy::Frontier())
        report.push_back(PlayStage(game, strategy, StageOf(*CampaignStrategy::Frontier())));
    return report;
}

bool IsFinished(const CampaignReport& report) {
    // True for an empty report, so a campaign without tutorial levels can still start.
    return std::ranges::all_of(report, &BattleReport::IsWon, &StageReport::lastAttempt);
}

int BattlesIn(const CampaignReport& report) {
    int battles = 0;
    for (const StageReport& stage : report)
        battles += stage.attempts + stage.replays;
    return battles;
}

std::string Tabulate(const std::vector<CampaignReport>& reports) {
    std::string table = "stage  runs  attempts  most  replays  turns  health  tier  sides\n";
    // Goes on until no report is long enough. Reports of 3 and 5 stages give five lines, the last
    // two averaged over one run.
    for (std::size_t index = 0;; ++index) {
        std::vector<StageReport> runs;
        for (const CampaignReport& report : reports) {
            if (index < report.size())
                runs.push_back(report[index]);
        }
        if (runs.empty())
            return table;
        table += TabulateStage(index + 1, runs);
    }
}

} // namespace Playtest
