/*
 * Registers one builder function for each scene name and holds the builders of the start and menu
 * scenes. Defining a scene builds nothing yet; the nodes appear when its builder is run with a
 * node to fill. The start scene receives the managers, the loading screen and the loader, while
 * the start-up work itself belongs to the routine of `GameLoader`. The managers hang below one
 * kept node, so the menu and the battle find them there and do not build their own.
 */
#include "app/GameScenes.h"

#include "app/GameLoader.h"
#include "app/LoadingScreenUI.h"
#include "battle_view/BattleSceneLayout.h"
#include "battle_view/dialogues/DialogueManager.h"
#include "core/SceneManagerHelper.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/challenges/ChallengesManager.h"
#include "data/clock/ServerTime.h"
#include "data/dice/DieManager.h"
#include "data/dice_pass/DicePassManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/spells/SpellManager.h"
#include "debug/DebugLayouts.h"
#include "debug/DebugManager.h"
#include "engine/scene/NamedTemplates.h"
#include "services/RemoteServicesManager.h"
#include "services/VersionManager.h"
#include "services/account/AccountManager.h"
#include "services/account/CloudStoreEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/push/CloudMessagingManager.h"
#include "services/push/DeepLinkHandler.h"
#include "services/reporting/AttributionManager.h"
#include "services/reporting/SocialEventsManager.h"
#include "services/view/PrivacyPolicy.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdManager.h"
#include "shop/ads/clients/MockAdClient.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "shop/view/ShopPresenter.h"
#include "shop/view/simulated/SimulatedLayouts.h"
#include "tutorial/TutorialManager.h"
#include "ui/menu/MenuLayout.h"
#include "ui/windows/WindowControllerLayout.h"
#include "ui/windows/WindowManagerLayout.h"

namespace Kestrun::App {
namespace {

// Gives the manager a child node of its own, named after its type, so the name follows when the
// class is renamed.
template <class Manager>
void AddManager(Node& managers) {
    managers.AddChild(std::string(ShortTypeName<Manager>())).Add<Manager>();
}

/// The server clock keeps its node across scene loads, and with it every manager below.
void BuildManagers(Node& scene) {
    Node& managers = scene.AddChild("Managers");
    // Added on the parent itself and not through `AddManager`: on a child of its own it would keep
    // only that child, and its siblings would go with the first scene.
    managers.Add<ServerTime>();
    AddManager<GameData>(managers);
    AddManager<SceneManagerHelper>(managers);
    AddManager<AudioManager>(managers);
    // The `Build` calls in this function receive the same parent, so what they add below it
    // outlives the first scene too.
    BuildWindowManager(managers);
    AddManager<DebugManager>(managers);
    BuildDebugTools(managers, FirstScene);

    AddManager<RemoteServicesManager>(managers);
    AddManager<AnalyticsManager>(managers);
    AddManager<CloudStoreEvents>(managers);
    AddManager<Analytics::AttributionManager>(managers);
    AddManager<Analytics::SocialEventsManager>(managers);
    AddManager<AccountManager>(managers);
    AddManager<VersionManager>(managers);
    AddManager<CloudMessagingManager>(managers);
    AddManager<Havlo::CloudMessaging::DeepLinkHandler>(managers);
    BuildPrivacyPolicy(managers);

    AddManager<BattleManager>(managers);
    AddManager<ChallengesManager>(managers);
    AddManager<DialogueManager>(managers);
    AddManager<DicePassManager>(managers);
    AddManager<DieManager>(managers);
    AddManager<EnergyManager>(managers);
    AddManager<HeroManager>(managers);
    AddManager<SpellManager>(managers);
    AddManager<TutorialManager>(managers);

    AddManager<ShopManager>(managers);
    AddManager<SpecialOffersManager>(managers);
    AddManager<StoreManager>(managers);
    AddManager<AdManager>(managers);
    AddManager<ShopPresenter>(managers);
    BuildSimulatedOverlays(managers);
}

// The managers come first, so they exist by the time the loader's routine reaches for them.
void BuildFirstScene(Node& scene) {
    BuildManagers(scene);
    // The right side of an assignment is evaluated first, so the loading screen is built before
    // the "Loader" node is added. Both are siblings of "Managers", not children, and are not kept
    // with it; the screen survives a scene change only through `LoadingScreenUI::Outlast`.
    scene.AddChild("Loader").Add<GameLoader>().loadingScreenUI = BuildLoadingScreen(scene);
}

void BuildMenuScene(Node& scene) {
    BuildWindowController(scene).takesHeldRequests = true;
    BuildMenu(scene);
}

} // namespace

void DefineScenes() {
    // The key is the mock client's own constant, so the registered name cannot drift from the one
    // declared there.
    NamedTemplates::Define(std::string(Havlo::Ads::MockAdClient::MockAdViewResourcesPath), BuildMockAdView);
    Scenes::Define(FirstScene, BuildFirstScene);
    Scenes::Define(SceneManagerHelper::MenuScene, BuildMenuScene);
    // The same builder that `BuildFirstScene` calls directly, so a change to that layout shows
    // both at start-up and before a battle.
    Scenes::Define(SceneManagerHelper::LoadingScreenScene, BuildLoadingScreen);
    Scenes::Define(SceneManagerHelper::BattleScene, Gameplay::BuildBattleScene);
}

} // namespace Kestrun::App
