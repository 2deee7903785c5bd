/*
 * Sets up the game's services and managers without a view and plays whole battles on them, frame
 * by frame. The constructor provides the services before it adds the managers, and waits for the
 * remote services in between. For a battle, which must have been selected beforehand, the rules
 * are built into a scene of their own, and `Fight` then takes turns between waiting and making the
 * move that a `SensiblePlayer` chooses. Errors logged meanwhile are kept and thrown as a `Failure`
 * once the scene is gone.
 */
#include "playtest/battles/RulesOnlyGame.h"

#include "battle/BattleRules.h"
#include "battle/GameplayController.h"
#include "data/campaign/BattleManager.h"
#include "data/challenges/ChallengesManager.h"
#include "data/clock/ServerTime.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "engine/storage/Preferences.h"
#include "platform/IAnalyticsService.h"
#include "platform/ICrashReporter.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/battles/BattleInvariants.h"
#include "playtest/battles/SensiblePlayer.h"
#include "playtest/hands/Failure.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"

namespace Playtest {

using namespace Kestrun;

namespace {

/// Far more than the longest turn of the enemies takes.
constexpr int MostFramesBetweenMoves = 5000;

class NoAnalytics final : public Platform::IAnalyticsService {
public:
    void LogEvent(const Platform::AnalyticsEvent&) override {}
};

class NoCrashReporter final : public Platform::ICrashReporter {
public:
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
};

} // namespace

// `dataFolder` is declared before `app`, so its path exists by the time it is read here, and the
// folder outlives the application.
RulesOnlyGame::RulesOnlyGame(Save save, const std::filesystem::path& savedIn)
    : app({.dataFolder = savedIn.empty() ? dataFolder.Path() : savedIn}) {
    app.Provide<Preferences>(savedIn.empty() ? std::make_unique<Preferences>()
                                             : std::make_unique<Preferences>(savedIn));
    app.Provide<Platform::IAnalyticsService>(std::make_unique<NoAnalytics>());
    app.Provide<Platform::ICrashReporter>(std::make_unique<NoCrashReporter>());
    app.Provide<Platform::IRemoteConfigService>(std::make_unique<Platform::LocalRemoteConfigService>(app));

    Node& managers = World::Current().Lasting().AddChild("Managers");
    managers.Add<ServerTime>();
    managers.Add<GameData>();
    managers.Add<ChallengesManager>();
    managers.Add<RemoteServicesManager>().Init();
    managers.Add<AnalyticsManager>().Init();
    // Any status other than `Waiting` ends the wait.
    if (!app.RunUntil([] { return RemoteServicesManager::Status() != RemoteServicesStatus::Waiting; }))
        throw Failure("The remote services did not start");

    // A new save is filled in before the managers below run their `Init`. A blank one skips this
    // step.
    if (save == Save::New)
        GameData::Instance()->Initialize();
    managers.Add<BattleManager>().Init();
    managers.Add<DieManager>().Init();
    managers.Add<HeroManager>().Init();
    managers.Add<ShopManager>().Init();
    managers.Add<SpellManager>().Init();
    managers.Add<EnergyManager>().Init();
}

BattleReport RulesOnlyGame::PlaySelectedBattle(Restrictions restrictions) {
    std::string fault;
    // Keeps the first error and passes on everything that is not one. It has to be in place before
    // the scene is built, so that errors from the building count too.
    const Log::Capture watch([&](Severity severity, std::string_view line) {
        if (severity != Severity::Error)
            watch.PassOn(severity, line);
        else if (fault.empty())
            fault = line;
    });

    BattleReport report;
    Node& scene = World::Current().Lasting().AddChild("Battle");
    Instantiate(BuildBattleRules, scene, BattleInterfaces{});
    if (restrictions.noSpells)
        GameplayController::Instance()->DisableSpells();
    if (restrictions.noStamina)
        GameplayController::Instance()->DisableStamina();
    Guarded([&] { Fight(report); });
    scene.Destroy();
    app.Step();

    if (!fault.empty())
        throw Failure("Turn {}: {}", report.turns, fault);
    return report;
}

void RulesOnlyGame::PassTime(TimeSpan time) {
    app.Step(time.TotalSeconds());
    EnergyManager::Instance()->Produce();
}

void RulesOnlyGame::Fight(BattleReport& report) {
    const auto& battle = *GameplayController::Instance();
    SensiblePlayer player;
    for (WaitForMoveOrResult(); !battle.HasResult(); WaitForMoveOrResult()) {
        report.turns = GameplayController::Statistics().battleTurnsCounter;
        // Returning here skips `NoteResult`, and `turns` is left one or more above `MostTurns`.
        if (report.turns > BattleReport::MostTurns)
            return;
        CheckBattleInvariants();
        MakeMoveDirectly(player.ChooseMove());
        ++report.moves;
    }
    report.NoteResult();
}

void RulesOnlyGame::WaitForMoveOrResult() {
    for (int frame = 0; frame < MostFramesBetweenMoves; ++frame) {
        // The step comes before the test, so a move just made gets at least one frame to take
        // effect before the next one is asked for.
        app.Step(Time::LongestStep);
        // A finished battle has to end the wait as well, or it could run on into the failure below
        // with no further move to come.
        if (IsPlayersMove() || GameplayController::Instance()->HasResult())
            return;
    }
    throw Failure("The battle is stuck");
}

} // namespace Playtest
