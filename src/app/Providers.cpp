/*
 * Fills the service slots of the application that are still empty, using system or local
 * providers. A slot that is already filled is left alone, so a different provider has to be put in
 * before this runs. The calls go from top to bottom, and each provider is registered as soon as it
 * is constructed.
 */
#include "app/Providers.h"

#include "content/settings/CloudSaveSettings.h"
#include "content/settings/ProjectSettingsDatabase.h"
#include "debug/DebugAccess.h"
#include "engine/input/AddressOpener.h"
#include "engine/locale/SystemLocale.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAnalyticsService.h"
#include "platform/local/LocalAttributionService.h"
#include "platform/local/LocalConnectivityBridge.h"
#include "platform/local/LocalConsentService.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalCrashTrigger.h"
#include "platform/local/LocalGameServices.h"
#include "platform/local/LocalPushService.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/LocalSocialEventsService.h"
#include "platform/local/LocalStore.h"
#include "utility/Prelude.h"

namespace Kestrun::App {
namespace {

// `Provider` defaults to `Interface`, so a concrete class such as `Preferences` needs only one
// type argument. The remaining arguments go to the provider's constructor.
template <class Interface, class Provider = Interface, class... Args>
void ProvideIfMissing(Application& app, Args&&... args) {
    // Only the construction is skipped when the slot is filled; the caller has evaluated the
    // arguments by then.
    if (!app.FindService<Interface>())
        app.Provide<Interface>(std::make_unique<Provider>(std::forward<Args>(args)...));
}

} // namespace

void ProvideMissingServices(Application& app) {
    const std::filesystem::path& data = app.DataFolder();

    // Comes before the other providers that are given this folder: if its constructor throws, none
    // of them is made.
    ProvideIfMissing<DataFolderLock>(app, data);
    ProvideIfMissing<Preferences>(app, data);
    // The first `app` is where the service is registered, the second is handed to the provider's
    // constructor.
    ProvideIfMissing<IHttpClient, CurlHttpClient>(app, app);
    ProvideIfMissing<IAddressOpener, SystemAddressOpener>(app);
    ProvideIfMissing<ISystemLocale, SystemLocale>(app);
    ProvideIfMissing<DebugAccess>(app);

    using namespace Platform;
    // A provider that looks up another service through `app` while it is being constructed finds
    // only those registered further up, so moving a line can matter.
    ProvideIfMissing<IRemoteConfigService, LocalRemoteConfigService>(app, app);
    ProvideIfMissing<IGameServices, LocalGameServices>(app, app);
    // Loaded even when saved games already have a provider, because the folder is needed as an
    // argument below.
    const auto& cloud = Havlo::ProjectSettingsDatabase::LoadOrCreateSettingsAsset<CloudSaveSettings>();
    // A relative folder lands inside the data folder: "/data" and "cloud" give "/data/cloud". An
    // absolute one would replace it altogether.
    ProvideIfMissing<ISavedGames, LocalSavedGames>(app, app, data / cloud.folder);
    ProvideIfMissing<IAnalyticsService, LocalAnalyticsService>(app, data);
    ProvideIfMissing<IAttributionService, LocalAttributionService>(app, data);
    ProvideIfMissing<ISocialEventsService, LocalSocialEventsService>(app, app);
    ProvideIfMissing<IConsentService, LocalConsentService>(app, app);
    ProvideIfMissing<IPushService, LocalPushService>(app, app);
    ProvideIfMissing<IConnectivityBridge, LocalConnectivityBridge>(app);
    ProvideIfMissing<IStore, LocalStore>(app, app);
    ProvideIfMissing<IAdNetwork, LocalAdNetwork>(app, app);
    ProvideIfMissing<ICrashReporter, LocalCrashReporter>(app, data, app.Version());
    ProvideIfMissing<ICrashTrigger, LocalCrashTrigger>(app);
}

} // namespace Kestrun::App
