/*
 * Plays the first level in the whole game and looks at its dealings with outside services. One
 * test reads back the analytics events that a won battle leaves in a file. The other makes the
 * services fail or stall, and expects the game to start, be won and show no faults all the same.
 * Provide installs a service and returns its answer queue, through which a test changes the
 * service's behaviour while the game runs.
 */
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAnalyticsService.h"
#include "platform/local/LocalConnectivityBridge.h"
#include "platform/local/LocalConsentService.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalPushService.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/LocalSocialEventsService.h"
#include "platform/local/LocalStore.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace Kestrun {
namespace {

using namespace Platform;
using enum AnswerQueue::Behaviour;
using nlohmann::json;
using Playtest::Driver;

/// By touch, and back to the menu.
void WinTheFirstLevel(const Driver& game) {
    constexpr int MoreMovesThanItTakes = 200;
    game.EnterBattle({});
    game.PlayMoves(MoreMovesThanItTakes);
    game.Until("the menu", [] { return Scenes::Find(SceneManagerHelper::MenuScene) != nullptr; });
    game.Wait(1);
    // Being back in the menu does not prove a win, so the level's own record is asked.
    EXPECT_TRUE(BattleManager::Instance()->GetLevelData(0, 1)->IsCompleted());
}

// The provider is built from the app, followed by any further arguments, such as the folder for
// saved games. The queue is a member of the provider, so the reference is good only as long as the
// app keeps that provider.
template <class Interface, class Provider, class... Args>
AnswerQueue& Provide(Application& app, Args&&... args) {
    return app.Provide<Interface>(std::make_unique<Provider>(app, std::forward<Args>(args)...)).answers;
}

TEST(OutsideServices, APlayedBattleReachesTheAnalyticsFileInOrder) {
    const Driver game;
    game.ReachMenu();
    game.Wait(2);
    const auto file = game.DataFolder() / LocalAnalyticsService::FileName;
    // Events from the start of the game go with the old file, so the list below begins with the
    // battle.
    std::filesystem::remove(file);
    WinTheFirstLevel(game);

    std::vector<std::string> events;
    std::map<std::string, json> parameters;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        json event = json::parse(line);
        // An "all_steps" event is a wrapper, and the name that counts is in its "type" parameter.
        const std::string name = event["event"] == "all_steps" ? event["parameters"]["type"] : event["event"];
        // A repeated name keeps the parameters of its last event. "level_unlock" comes twice, so
        // the check for stage 2 below is about the second one. Storing comes before the filter,
        // which lets "soft_earned" be checked though it is left out of the ordered list.
        parameters[name] = event["parameters"];
        // Which rewards the level pays, and which spells the player casts, is up to the content.
        if (!name.ends_with("_earned") && name != "get_key" && !name.starts_with("spell_") && name != "unlock_dice")
            events.push_back(name);
    }
    // The driver unlocks the level that it enters, and a menu with a summary to show opens the map twice.
    EXPECT_THAT(events, testing::ElementsAre("level_unlock", "stamina_count_lifetime", "gameplay_start", "play_battle",
                                             "level_unlock", "game_win", "gameplay_finish", "map", "map"));
    EXPECT_TRUE(parameters.contains("soft_earned"));
    EXPECT_EQ(parameters["gameplay_start"]["gameplay_count"], 1);
    EXPECT_EQ(parameters["gameplay_start"]["stage_number"], 1);
    EXPECT_EQ(parameters["level_unlock"]["stage_number"], 2);
    // Looking up a missing name would give null as well, but the ordered list has already shown
    // that the event came.
    EXPECT_TRUE(parameters["game_win"].is_null());
}

TEST(OutsideServices, WhenAllFailOrAreSlowTheGameStartsAndCanBePlayed) {
    for (const auto behaviour : {Fail, Stall}) {
        SCOPED_TRACE(behaviour == Fail ? "failing" : "slow");
        // Declared ahead of the driver, whose preparation fills it by reference.
        std::vector<AnswerQueue*> services;
        const Driver game({.prepare = [&](Application& app) {
            // The game services must stay first, as front() is used below to reach the sign-in.
            services = {&Provide<IGameServices, LocalGameServices>(app),
                        &Provide<IRemoteConfigService, LocalRemoteConfigService>(app),
                        &Provide<ISavedGames, LocalSavedGames>(app, app.DataFolder()),
                        &Provide<ISocialEventsService, LocalSocialEventsService>(app),
                        &Provide<IConsentService, LocalConsentService>(app),
                        &Provide<IPushService, LocalPushService>(app),
                        &Provide<IStore, LocalStore>(app),
                        &Provide<IAdNetwork, LocalAdNetwork>(app)};
            for (AnswerQueue* service : services)
                service->SetBehaviour(behaviour);
            app.Provide<IConnectivityBridge>(std::make_unique<LocalConnectivityBridge>()).SetConnected(false);
        }});
        // The sign-in alone has no time limit, since it may be waiting for the player.
        game.Wait(3);
        // In the slow round this ends the stalled sign-in, so that the start can go on. In the
        // failing round it changes nothing.
        services.front()->SetBehaviour(Fail);
        WinTheFirstLevel(game);

        // Answers that come long after they were given up on do no harm.
        for (AnswerQueue* service : services)
            service->SetBehaviour(Work);
        // Leaves time for the held answers to arrive before the faults are counted.
        game.Wait(2);
        EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
        // Neither the battle nor the late answers may have left an analytics file.
        EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / LocalAnalyticsService::FileName));
    }
}

} // namespace
} // namespace Kestrun
