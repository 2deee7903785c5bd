/*
 * Checks the chain of start-up steps of the remote services: which step may fail, how long each
 * may take, and what follows from the outcome. Begin starts a fresh app with one request set to
 * misbehave, and the tests then let time pass and read the status. A Ready status also turns on
 * crash reporting and lets analytics out, while a failure is final for that run.
 */
#include "platform/ICrashReporter.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "services/RemoteServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using Behaviour = Platform::AnswerQueue::Behaviour;
using enum RemoteServicesStatus;

namespace {

struct CrashSwitch final : Platform::ICrashReporter {
    void SetReportUncaughtExceptionsAsFatal(bool report) override { isOn = report; }
    bool isOn = false;
};

class RemoteServicesTest : public RulesTest {
protected:
    // The order matters: the services must be in place and the behaviour set before Init, which
    // starts the chain. Relaunching first gives each case in a loop a clean start.
    void Begin(std::string_view request, Behaviour behaviour) {
        Relaunch();
        service =
            &App().Provide<Platform::IRemoteConfigService>(std::make_unique<Platform::LocalRemoteConfigService>(App()));
        crashes = &App().Provide<Platform::ICrashReporter>(std::make_unique<CrashSwitch>());
        service->answers.SetBehaviour(request, behaviour);
        CreateManagers();
        RemoteServicesManager::Instance()->Init();
    }

    Platform::LocalRemoteConfigService* service = nullptr;
    CrashSwitch* crashes = nullptr;
};

TEST_F(RemoteServicesTest, OnlyTheFetchMayFail) {
    // Without a fetch there are still the defaults to activate, so only that failure ends in
    // Ready.
    const std::pair<const char*, RemoteServicesStatus> cases[] = {
        {"CheckDependencies", Failed}, {"SetDefaults", Failed}, {"Fetch", Ready}, {"Activate", Failed}};
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(request);
        Begin(request, Behaviour::Fail);
        EXPECT_EQ(RemoteServicesManager::Status(), Waiting);
        App().RunFor(0.5);
        EXPECT_EQ(RemoteServicesManager::Status(), expected);
        EXPECT_EQ(crashes->isOn, expected == Ready);
        // Holds in every case, so the game can read its settings even when the services have
        // failed.
        EXPECT_EQ(RemoteConfig::EnergyMaxBase(), content.constants.energyMax);
    }
}

TEST_F(RemoteServicesTest, EachStepHasFiveSecondsOfItsOwn) {
    Begin("Fetch", Behaviour::Stall);
    service->answers.SetBehaviour("Activate", Behaviour::Stall);
    // Each step hangs for 4.5 seconds, below its limit of five, though together they take nine.
    // One limit for the whole chain would have ended in failure.
    App().RunFor(4.5);
    service->answers.SetBehaviour("Fetch", Behaviour::Work);
    App().RunFor(4.5);
    service->answers.SetBehaviour("Activate", Behaviour::Work);
    App().RunFor(0.1);
    EXPECT_EQ(RemoteServicesManager::Status(), Ready);
}

TEST_F(RemoteServicesTest, ATimeOutIsFinalAndKeepsAnalyticsQueued) {
    Begin("Fetch", Behaviour::Stall);
    AnalyticsManager::SendEvent("never_sent");
    // Just past the five seconds of the fetch.
    App().RunFor(5.2);
    EXPECT_EQ(RemoteServicesManager::Status(), Failed);

    // The answer now comes after all, but too late to change the status or to let the waiting
    // event go.
    service->answers.SetBehaviour("Fetch", Behaviour::Work);
    App().RunFor(2);
    EXPECT_EQ(RemoteServicesManager::Status(), Failed);
    EXPECT_THAT(TakeEventNames(), testing::IsEmpty());
}

} // namespace
