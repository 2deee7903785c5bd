/*
 * Takes the game from its loading screen to the menu in one coroutine. The menu scene starts
 * loading early with its activation held back, while platform services, remote shop content, the
 * save, ads and the managers are set up in a fixed order and the progress bar moves on between the
 * stages. Waits suspend the routine instead of blocking, so the loading screen goes on drawing.
 * Only at the end is the menu allowed to take over.
 */
#include "app/GameLoader.h"

#include "app/LoadingScreenUI.h"
#include "content/ContentShop.h"
#include "core/SceneManagerHelper.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/clock/ServerTime.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "data/spells/SpellManager.h"
#include "localization/LocalizationManager.h"
#include "services/RemoteServicesManager.h"
#include "services/VersionManager.h"
#include "services/account/AccountManager.h"
#include "services/account/GameServices.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/privacy/CMPManager.h"
#include "services/push/CloudMessagingManager.h"
#include "services/reporting/AdImpressionTrack.h"
#include "services/reporting/AttributionManager.h"
#include "services/reporting/SocialEventsManager.h"
#include "services/view/PrivacyPolicy.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "tutorial/TutorialManager.h"

namespace Kestrun {
namespace {

constexpr int FrameRate = 60;
constexpr double ServerTimePatienceSeconds = 2;

void ConfigureDevice() {
    Application& app = Application::Current();
    app.keepScreenAwake = true;
    app.targetFrameRate = FrameRate;
}

} // namespace

Routine GameLoader::LoadRoutine() {
    PlayerSettings::SetStatisticsAppStarts(PlayerSettings::StatisticsAppStarts() + 1);
    ConfigureDevice();
    loadingScreenUI->ShowWordsOncePicturesAreMade();
    SetLoadProgress(0.f);

    StartLoadMenuScene();
    Havlo::Localization::LocalizationManager::SwitchTo("en");
    SetLoadProgress(0.1f);

    // Without a save the start goes on at once, with no wait for the server's time.
    if (GameData::SaveExists())
        co_await TryToEnsureServerTimeReady();
    co_await InitGameServicesCo();
    StartPlatformServices();
    SetLoadProgress(0.3f);

    // Any status but `Waiting` ends this, so the shop content is parsed once the remote services
    // have settled, and before `ShopManager` is initialised.
    co_await WaitWhile([] { return RemoteServicesManager::Status() == RemoteServicesStatus::Waiting; });
    ContentShop::Edit().LoadAndParseRemote();
    SetLoadProgress(0.4f);

    // Must come before the privacy check below, which reads the account data.
    GameData::Instance()->Initialize();
    SetLoadProgress(0.5f);

    AdManager::Instance()->Init();
    while (!AdManager::Instance()->IsInitialized())
        co_await NextFrame();
    SetLoadProgress(0.7f);

    InitManagers();
    SetLoadProgress(0.9f);

    // Waits until the policy is initialised, not until it is accepted. Players who accepted it
    // earlier skip this.
    if (!GameData::AccountData().AcceptedPrivacyPolicy()) {
        PrivacyPolicy::Instance()->Init();
        co_await WaitUntil([] { return PrivacyPolicy::Instance()->IsInitialized(); });
    }
    SetLoadProgress(1.f);

    SpecialOffersManager::Instance()->TryShowStarterPack();
    co_await AwaitLoadMenuScene();
}

void GameLoader::SetLoadProgress(float value) {
    loadingScreenUI->SetProgress(value, true);
}

void GameLoader::StartLoadMenuScene() {
    sceneLoadOp = SceneManagerHelper::LoadMenuAsync();
    // Keeps the menu from replacing the loader's scene while the managers are still being set up.
    sceneLoadOp->allowActivation = false;
}

// The menu replaces the loader's own scene, so this never returns: what must follow listens to `OnCompleted`. The
// loading screen stays a little longer, over the menu.
Routine GameLoader::AwaitLoadMenuScene() {
    sceneLoadOp->OnCompleted.AddListener(
        [] { SpecialOffersManager::Instance()->TryTrigger(OfferTriggerIds::Rotating); });
    loadingScreenUI->Outlast(sceneLoadOp);
    // Comes after the listener and `Outlast`, as the scene may complete, and this routine end, at
    // any time from here on.
    sceneLoadOp->allowActivation = true;
    co_await WaitUntil([this] { return sceneLoadOp->isDone; });
}

Routine GameLoader::TryToEnsureServerTimeReady() {
    // Begun at 1.5 s, the wait ends at the latest just after 3.5 s, and loading goes on whether or
    // not the server's time has arrived.
    const double giveUpAt = Time::Now() + ServerTimePatienceSeconds;
    co_await WaitUntil([giveUpAt] { return ServerTime::Instance()->IsInitialized() || Time::Now() > giveUpAt; });
}

Routine GameLoader::InitGameServicesCo() {
    if (!GameServices::IsAvailableForPlatform())
        co_return;
    GameServices::Init();
    // Ends when authentication is no longer running, whatever its outcome.
    co_await WaitWhile(GameServices::IsAuthenticating);
}

void GameLoader::StartPlatformServices() {
    CMPManager::Init();
    VersionManager::Instance()->Init();
    RemoteServicesManager::Instance()->Init();
    AnalyticsManager::Instance()->Init();
    Analytics::AttributionManager::Instance()->Init();
    Analytics::AdImpressionTrack::Register();
    Analytics::SocialEventsManager::Instance()->Init();
}

void GameLoader::InitManagers() {
    AccountManager::Instance()->Init();
    BattleManager::Instance()->Init();
    DieManager::Instance()->Init();
    HeroManager::Instance()->Init();
    ShopManager::Instance()->Init();
    SpecialOffersManager::Instance()->Init();
    StoreManager::Instance()->Init();
    SpellManager::Instance()->Init();
    EnergyManager::Instance()->Init();
    // Its first tick is a second away, and until then the menu would refuse battles for energy that is already due.
    EnergyManager::Instance()->Produce();
    AudioManager::Instance()->Init();
    TutorialManager::Instance()->Init();
    CloudMessagingManager::Instance()->Init();
}

} // namespace Kestrun
