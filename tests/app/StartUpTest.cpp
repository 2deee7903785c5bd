/*
 * Checks the way from the first frame to the menu: the order of the loading stages, the limits on
 * waiting, bad remote values, the timing of offers and the readiness of pictures. Launch starts a
 * new game on the same data folder, so a second call in one test plays a returning player. It also
 * installs a network, a sign-in and a remote configuration, and keeps pointers to them through
 * which a test can stall, fail or answer them. These pointers belong to the current launch and are
 * replaced by the next.
 */
#include "content/remote/RemoteConfig.h"
#include "core/GameEvents.h"
#include "core/MenuEvents.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/clock/ServerTime.h"
#include "data/clock/TimeServiceSettings.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "engine/net/Http.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteCache.h"
#include "engine/storage/Files.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/driver/Driver.h"
#include "playtest/hands/Sight.h"
#include "shop/ShopEvents.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Kestrun {
namespace {

using namespace Platform;
using enum AnswerQueue::Behaviour;
using nlohmann::json;
using testing::ElementsAre;

/// A network that answers nothing by itself.
struct SilentNetwork final : IHttpClient {
    // The game and the list share the transfer, so a test answers a request by writing into the
    // entry here. An empty list shows that nothing was sent.
    std::shared_ptr<const HttpTransfer> Send(HttpRequest) override {
        return transfers.emplace_back(std::make_shared<HttpTransfer>());
    }

    std::vector<std::shared_ptr<HttpTransfer>> transfers;
};

class StartUpTest : public testing::Test {
protected:
    /// Runs the first frame, on the data of the launch before. `prepare` comes ahead of it.
    void Launch(std::function<void()> prepare = [] {}) {
        // Ends the previous launch first, so two games never work on the folder at once.
        game.reset();
        game.emplace(Playtest::Driver::Settings{
            .dataFolder = data.Path(), .prepare = [this, prepare](Application& app) {
                // The services are in place before `prepare` is called, so it can already set
                // their behaviour through the pointers.
                network = &app.Provide<IHttpClient>(std::make_unique<SilentNetwork>());
                signIn = &app.Provide<IGameServices>(std::make_unique<LocalGameServices>(app)).answers;
                remote = &app.Provide<IRemoteConfigService>(std::make_unique<LocalRemoteConfigService>(app)).answers;
                prepare();
            }});
    }

    void SetRemoteValues(std::string_view text) {
        // Replace gives something that is false on success. A running game is not the target here:
        // the tests write the file first and then launch.
        ASSERT_FALSE(Files::Replace(data / LocalRemoteConfigService::FileName, text));
    }

    std::string SettledProgress() {
        // Gives the stages that can finish time to do so, so the text read is that of the stage
        // that is stuck.
        game->Wait(1);
        return game->TextOf("Loading/Progress");
    }

    static bool IsInMenu() { return Scenes::Find(SceneManagerHelper::MenuScene) != nullptr; }

    /// A first launch to the menu, then the second in a software window, whose pictures are made by other threads.
    void RelaunchAReturningPlayerInAWindow() {
        Launch();
        game->ReachMenu();
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The 0 given to setenv keeps a video driver that the environment already names. The
        // display is provided during preparation, ahead of the first frame.
        Launch([] {
            Application::Current().Provide<Display>(
                std::make_unique<Display>(Display::Windowed{.title = "Returning", .size = {270, 480}}));
        });
    }

    // Declared before the game, so the folder is destroyed after it.
    TempFolder data;
    SilentNetwork* network = nullptr;
    AnswerQueue* signIn = nullptr;
    AnswerQueue* remote = nullptr;
    std::optional<Playtest::Driver> game;
};

TEST_F(StartUpTest, EachStageWaitsForTheOneBeforeAndNoConnectionIsOpened) {
    Launch([this] {
        signIn->SetBehaviour(Stall);
        remote->SetBehaviour(Stall);
    });
    // The sign-in holds the start at 10%, and the idle queue shows that the remote values have not
    // been asked for yet.
    EXPECT_EQ(SettledProgress(), "10%");
    EXPECT_TRUE(remote->IsIdle());

    signIn->SetBehaviour(Work);
    // With the sign-in answered, the remote values are what is missing, and neither the save nor
    // the campaign is set up before they arrive.
    EXPECT_EQ(SettledProgress(), "30%");
    EXPECT_FALSE(GameData::Instance()->IsInitialized());
    EXPECT_FALSE(BattleManager::Instance()->IsInitialized());

    remote->SetBehaviour(Work);
    // All is loaded by now, and the age question alone keeps the menu away.
    EXPECT_EQ(SettledProgress(), "90%");
    EXPECT_TRUE(BattleManager::Instance()->IsInitialized());
    EXPECT_TRUE(game->Sees("AgeSlider"));
    EXPECT_FALSE(IsInMenu());

    game->ReachMenu();
    EXPECT_FALSE(game->Sees("Loading"));
    EXPECT_TRUE(network->transfers.empty());

    Launch();
    game->Until("the menu, without the age gate", IsInMenu, 1);
    // A count of 2 shows that the second launch read what the first one saved.
    EXPECT_EQ(PlayerSettings::StatisticsAppStarts(), 2);
}

TEST_F(StartUpTest, OnlyAReturningPlayerWaitsForTheTimeServiceAndForTwoSecondsAtMost) {
    const auto nameTimeService = [] { TimeServiceSettings::Instance().host = "time.invalid"; };
    Launch(nameTimeService);
    // A new player gets the age question within a second, though the time service never answers.
    game->Until("AgeSlider", 1);
    game->ReachMenu();

    Launch(nameTimeService);
    // 1.9 seconds is just short of the limit, so the start still waits. The menu must then come
    // within 0.6 more, 2.5 in all, and without a server time.
    game->Wait(1.9);
    EXPECT_EQ(game->TextOf("Loading/Progress"), "10%");
    game->Until("the menu", IsInMenu, 0.6);
    EXPECT_FALSE(ServerTime::Instance()->IsInitialized());

    Launch(nameTimeService);
    // The request must have been sent by now, or at(0) throws. The answer comes after 0.5 seconds
    // and the menu must follow within another 0.5, well before the two-second limit, so it is the
    // answer that ends the wait.
    game->Wait(0.5);
    *network->transfers.at(0) = {.isDone = true, .response = {.status = 200, .body = "1900000000000"}};
    game->Until("the menu", IsInMenu, 0.5);
    EXPECT_TRUE(ServerTime::Instance()->IsInitialized());
}

TEST_F(StartUpTest, GoesOnWithTheBuiltInValuesWhenTheRemoteServiceFailsOrStalls) {
    // Both rounds use one folder, so the second is the launch of a returning player.
    for (const auto behaviour : {Fail, Stall}) {
        Launch([this, behaviour] { remote->SetBehaviour(behaviour); });
        game->ReachMenu();
        EXPECT_FALSE(RemoteConfig::EnergyOn());
    }
}

TEST_F(StartUpTest, NoRemoteValueStopsIt) {
    Launch();
    game->ReachMenu();
    // Keeps its own copy of the built-in values, so it does not depend on the game that is
    // running. The heroes' key is put in separately, which covers it whether or not the built-in
    // values list it.
    const auto everyKeySetTo = [keys = RemoteConfig::DefaultValues()](const char* value) {
        json values{{RemoteConfig::HeroesTiersKey, value}};
        for (const auto& [key, builtIn] : keys)
            values[key] = value;
        return values.dump();
    };
    // This text parses, so it gets past the JSON reader and tests the checks on single values:
    // negative or tiny numbers, unknown ids and entries with fields left out.
    const std::string wellFormedNonsense = R"({
        "energy_regen_time": "1e-300", "energy_max_base": -5, "sp_swipe_time": 0, "bundle_price": -1,
        "ad_rewards": [], "chests_content": [{"chest_id": 1}],
        "dice_tiers": {"xp_multiplier": 1e30, "shard_multiplier": -1, "dice": [{"id": 103, "tier": 99}, {"id": -1}]},
        "side_value": {"sides": [{"die_id": 103, "side_id": 9}, {"die_id": 103, "side_id": 1,
                                  "side_action_first": "777", "side_keywords_first": "x;99"}]},
        "heroes_tiers_config": {"heroes": [{"heroId": 99, "tiers": [{"heroTier": 1}]},
                                           {"heroId": 1, "tiers": [{"heroTier": 99}]}]},
        "offer_triggers_config": {"triggers": [{"id": "rotating", "value": "1", "cooldown": "-2147483648"}]},
        "special_offers_config": {"special_offers": [{"id": "starter_pack_0", "duration": "-2147483648",
                                                      "hero_id": "99", "dice_id": "x"}]}})";

    // The texts fail at different depths: the whole document, then each value as broken JSON, then
    // each value as a number, and last the contents of well-formed entries.
    for (const std::string& values :
         {std::string("not JSON"), everyKeySetTo("{\"dice\": ["), everyKeySetTo("-7"), wellFormedNonsense}) {
        // Cut short, as some of these texts name every key.
        SCOPED_TRACE(values.substr(0, 60));
        SetRemoteValues(values);
        Launch();
        game->ReachMenu();
        game->Wait(0.5);
    }
}

TEST_F(StartUpTest, TheStarterPackIsAskedForBeforeTheMenuExistsAndTheRotatingOfferAfter) {
    Launch();
    game->ReachMenu();
    SpecialOffersManager::Instance()->TryTrigger(OfferTriggerIds::EndDiceTutorial, {}, {}, {}, {}, true);
    // The rest relies on the pack being active in the saved data, so the test stops here if it is
    // not.
    ASSERT_TRUE(SpecialOffersManager::Instance()->IsStarterPackActive());

    // Written while the first game still runs, and meant for the launch below.
    SetRemoteValues(R"({"offer_triggers_config": {"triggers": [{"id": "rotating", "value": "1"}]}})");
    std::vector<std::string> events;
    // Declared after the list that their handlers write to, so they are destroyed before it.
    Subscription offers, menuStart;
    // Subscribing during preparation catches requests made as early as the first frame.
    Launch([&] {
        offers = ShopEvents::OnSpecialOfferWindowRequested.Subscribe([&](const auto& offer) {
            events.push_back(offer.Content().triggerId + (MenuEvents::IsMenuOpen() ? " in the menu" : " before"));
        });
        menuStart = GameEvents::OnMenuControllerStartBegin.Subscribe([&] { events.emplace_back("menu starts"); });
    });
    game->ReachMenu();
    game->Wait(1);
    // The rotating offer is asked for when the menu already counts as open but its controller has
    // not begun to start, so it stands between the other two.
    EXPECT_THAT(events, ElementsAre("end_dice_tutorial before", "rotating in the menu", "menu starts"));
}

TEST_F(StartUpTest, AReturningPlayerSeesTheMenuOnlyOnceItsPicturesAreMade) {
    RelaunchAReturningPlayerInAWindow();
    bool menuShown = false;
    // 600 frames of at least 16 milliseconds allow some 9.6 seconds before the test gives up.
    for (int frame = 0; frame < 600 && !menuShown; ++frame) {
        // At the pace of the real game, as the other threads make the pictures in their own time.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Playtest::Driver::App().Step();
        const Playtest::Sight sight;
        const Node* tab = sight.Find("ShopTab");
        // The tab may exist while something still lies over it, so it counts as shown only once it
        // is uncovered.
        menuShown = tab && !sight.IsCovered(*tab);
    }
    ASSERT_TRUE(menuShown);
    // The loop ends on the first frame that shows the menu, so this looks at that very moment.
    EXPECT_FALSE(SpriteCache::Shared().IsRasterising()) << "The menu shows with stand-ins for its pictures";
}

TEST_F(StartUpTest, TheLoadingScreenShowsItsWordsOnlyOnItsPictures) {
    RelaunchAReturningPlayerInAWindow();
    int framesWithTitle = 0;
    // Each round looks before it steps, so the frame that the launch itself made is checked too.
    for (int frame = 0; frame < 600 && !IsInMenu(); ++frame) {
        const Playtest::Sight sight;
        if (const Node* title = sight.Find("Loading/Title"); title && sight.IsVisible(*title)) {
            ++framesWithTitle;
            EXPECT_FALSE(SpriteCache::Shared().IsRasterising()) << "The title shows on bare ground in frame " << frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Playtest::Driver::App().Step();
    }
    // Without a frame that shows the title, the check in the loop would never have run and the
    // test would pass for nothing.
    EXPECT_GT(framesWithTitle, 0);
}

} // namespace
} // namespace Kestrun
