#pragma once

#include "content/remote/RemoteConfig.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "engine/app/SteppedApplication.h"
#include "engine/storage/Preferences.h"
#include "platform/IAnalyticsService.h"
#include "shop/ShopManager.h"
#include "support/engine/TempFolder.h"
#include "support/rules/FixtureContent.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A test of the rules: a game without screens, on fixture content and in-memory preferences. The application exists
/// from the beginning, with empty scenes and texts that translate to their ids. Arrange, then start:
///
///     content.Level(0, 1).energyCost = 7;
///     SetRemote(RemoteConfig::EnergyOnKey, "1");
///     Start();
class RulesTest : public testing::Test {
protected:
    RulesTest();

    /// Installs the content, creates the managers, loads the save and initialises them, in the game's order.
    void Start();
    /// The three steps of `Start`, for a test that must come between them.
    void CreateManagers();
    void LoadSave();
    void InitManagers();

    /// Quits without saving and begins another run with the same preferences, clock and remote values.
    void Relaunch();
    void Restart();

    /// Set a value before anything reads it.
    void SetRemote(std::string_view key, std::string value);

    /// Lets the queue of analytics events run empty, and gives those sent since the last call or the start.
    std::vector<Platform::AnalyticsEvent> TakeEvents();
    std::vector<std::string> TakeEventNames();

    Engine::SteppedApplication& App() { return *app; }
    /// The lasting node that holds the managers.
    Engine::Node& Managers() { return *managers; }
    static Engine::Preferences& Prefs() { return Engine::Service<Engine::Preferences>(); }
    static Kestrun::BattleManager& Battles() { return *Kestrun::BattleManager::Instance(); }
    static Kestrun::DieManager& Dice() { return *Kestrun::DieManager::Instance(); }
    static Kestrun::HeroManager& Heroes() { return *Kestrun::HeroManager::Instance(); }
    static Kestrun::SpellManager& Spells() { return *Kestrun::SpellManager::Instance(); }
    static Kestrun::ShopManager& Shop() { return *Kestrun::ShopManager::Instance(); }

    /// Changes to it take effect with the next start.
    FixtureContent content;
    TempFolder dataFolder;
    std::shared_ptr<Engine::SteppedClock> clock = std::make_shared<Engine::SteppedClock>();
    /// How often the document has been written since the start.
    int saveCount = 0;

private:
    void Launch(Engine::Preferences preferences);

    std::map<std::string, std::string> remoteValues;
    std::vector<Platform::AnalyticsEvent> events;
    std::unique_ptr<Engine::SteppedApplication> app;
    Engine::Ref<Engine::Node> managers;
};
