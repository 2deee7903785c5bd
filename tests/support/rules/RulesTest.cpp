/*
 * Runs the game for one test on local and recording services. The constructor launches an
 * application, and `Start` then installs the content, creates the managers, waits for the remote
 * services, loads the save and initialises the managers. `Relaunch` replaces the application,
 * while the clock, data folder, content and remote values belong to the test and carry over. The
 * managers are reached through their `Instance`, so they can be used once `CreateManagers` has
 * run.
 */
#include "support/rules/RulesTest.h"

#include "core/SceneManagerHelper.h"
#include "data/challenges/ChallengesManager.h"
#include "data/clock/ServerTime.h"
#include "data/dice_pass/DicePassManager.h"
#include "data/energy/EnergyManager.h"
#include "platform/ICrashReporter.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAttributionService.h"
#include "platform/local/LocalStore.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reporting/AttributionManager.h"
#include "shop/ads/AdManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "support/rules/FixedRemoteConfig.h"
#include "support/rules/FixtureTexts.h"

#include <utility>

using namespace Kestrun;

namespace {

// Writes into the test's own list, so the events outlast the application that sent them.
// `RulesTest` declares `events` before `app`, which destroys the application first.
class RecordedAnalytics final : public Platform::IAnalyticsService {
public:
    explicit RecordedAnalytics(std::vector<Platform::AnalyticsEvent>& events) : events(events) {}
    void LogEvent(const Platform::AnalyticsEvent& event) override { events.push_back(event); }

private:
    std::vector<Platform::AnalyticsEvent>& events;
};

class NoCrashReporter final : public Platform::ICrashReporter {
public:
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
};

} // namespace

RulesTest::RulesTest() {
    Launch({});
}

// Takes the preferences by value because `Relaunch` passes those of the running application, which
// the first line destroys.
void RulesTest::Launch(Preferences preferences) {
    // Without this the new application would be built while the old one still existed, as the
    // assignment below destroys the old one last.
    app.reset();
    app = std::make_unique<SteppedApplication>(Application::Settings{.dataFolder = dataFolder.Path()}, clock);
    app->Provide<Preferences>(std::make_unique<Preferences>(std::move(preferences)));
    app->Provide<Platform::IAnalyticsService>(std::make_unique<RecordedAnalytics>(events));
    app->Provide<Platform::ICrashReporter>(std::make_unique<NoCrashReporter>());
    app->Provide<Platform::IRemoteConfigService>(std::make_unique<FixedRemoteConfig>());
    app->Provide<Platform::IAttributionService>(std::make_unique<Platform::LocalAttributionService>(dataFolder.Path()));
    app->Provide<Platform::IStore>(std::make_unique<Platform::LocalStore>(*app));
    app->Provide<Platform::IAdNetwork>(std::make_unique<Platform::LocalAdNetwork>(*app));
    // Each launch provides an empty configuration, so the values set so far are put back before
    // any manager can read them.
    for (const auto& [key, value] : remoteValues)
        FixedRemoteConfig::Set(key, value);
    FixtureTexts::Install();

    for (const char* scene :
         {SceneManagerHelper::MenuScene, SceneManagerHelper::LoadingScreenScene, SceneManagerHelper::BattleScene})
        Scenes::Define(scene, [](Node&) {});
    GameData::OnLocalSaveFinished.Get().AddListener([this] { ++saveCount; });
}

void RulesTest::Start() {
    CreateManagers();
    LoadSave();
    InitManagers();
}

void RulesTest::CreateManagers() {
    // Comes before the managers, so that they find the test's tables from the moment they are
    // created.
    content.Install();
    managers = World::Current().Lasting().AddChild("Managers");
    managers->Add<ServerTime>();
    managers->Add<GameData>();
    managers->Add<SceneManagerHelper>();
    managers->Add<RemoteServicesManager>();
    managers->Add<AnalyticsManager>();
    managers->Add<Analytics::AttributionManager>();
    managers->Add<BattleManager>();
    managers->Add<DieManager>();
    managers->Add<HeroManager>();
    managers->Add<ShopManager>();
    managers->Add<SpecialOffersManager>();
    managers->Add<StoreManager>();
    managers->Add<AdManager>();
    managers->Add<SpellManager>();
    managers->Add<EnergyManager>();
    managers->Add<ChallengesManager>();
    managers->Add<DicePassManager>();
}

void RulesTest::LoadSave() {
    RemoteServicesManager::Instance()->Init();
    AnalyticsManager::Instance()->Init();
    // Steps frames until the status is no longer `Waiting`. If that never happens, the assertion
    // fails the test and leaves this method, so neither the shop's remote data nor the save is
    // loaded.
    ASSERT_TRUE(app->RunUntil([] { return RemoteServicesManager::Status() != RemoteServicesStatus::Waiting; }));
    ContentShop::Edit().LoadAndParseRemote();
    GameData::Instance()->Initialize();
}

void RulesTest::InitManagers() {
    AdManager::Instance()->Init();
    Battles().Init();
    Dice().Init();
    Heroes().Init();
    Shop().Init();
    SpecialOffersManager::Instance()->Init();
    StoreManager::Instance()->Init();
    Spells().Init();
    EnergyManager::Instance()->Init();
    // Saves made while starting do not count, so a test sees those that its own actions cause.
    saveCount = 0;
}

void RulesTest::Relaunch() {
    events.clear();
    Launch(Prefs());
}

void RulesTest::Restart() {
    Relaunch();
    Start();
}

void RulesTest::SetRemote(std::string_view key, std::string value) {
    // Stored for later launches and then set on the running service. The value is copied here and
    // moved only in the next line, so the order matters.
    remoteValues[std::string(key)] = value;
    FixedRemoteConfig::Set(key, std::move(value));
}

std::vector<Platform::AnalyticsEvent> RulesTest::TakeEvents() {
    // One event leaves the queue in each frame, so a frame without one means that it is empty.
    std::size_t before = 0;
    // With two events waiting, the size goes 0, 1, 2, 2 and the loop ends after three frames. Even
    // an empty queue costs one frame, which moves the game on.
    do {
        before = events.size();
        app->Step();
    } while (events.size() > before);
    return std::exchange(events, {});
}

// Takes the events as `TakeEvents` does, so a later call to either method no longer returns them.
std::vector<std::string> RulesTest::TakeEventNames() {
    std::vector<std::string> names;
    for (const auto& event : TakeEvents())
        names.push_back(event.name);
    return names;
}
