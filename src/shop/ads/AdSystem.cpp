/*
 * Holds the app's one ad client and the settings it was created with. Initialize creates the
 * client by its id and starts it. When the client is ready, the caller's callback runs first, then
 * OnInitialized, and last the log listeners are attached.
 */
#include "shop/ads/AdSystem.h"

#include "shop/ads/AdsLogger.h"
#include "shop/ads/AdsSettings.h"
#include "shop/ads/clients/AdClientProvider.h"

#include <memory>

namespace Havlo::Ads {
namespace {

struct State {
    const AdsSettings* settings = nullptr;
    std::unique_ptr<IAdClient> client;
};

AppWide<State> state;

void LogEvents(IAdClient& client) {
    // The listeners keep only a view of the text, so pass string literals.
    const auto logAs = [](std::string_view what) {
        return [what](const AdMetadata& ad) { AdsLogger::Log(fmt::format("{} {}", ad.id, what)); };
    };
    client.AdOpened.AddListener(logAs("opened"));
    client.AdClosed.AddListener(logAs("closed"));
    client.AdFailedToShow.AddListener(logAs("failed to show"));
    client.AdRewardEarned.AddListener(logAs("earned its reward"));
}

} // namespace

bool AdSystem::Initialize(const AdsSettings& settings, const TargetingData& targetingData, Action onEnd) {
    // A repeated call keeps the first client and settings, ignores its own arguments and runs its
    // callback at once.
    if (Client()) {
        if (onEnd)
            onEnd();
        return true;
    }
    // Only the address is kept, so the settings must outlive the system. It is set before the
    // lookup, so Settings also works after a failed one.
    state->settings = &settings;
    state->client = AdClientProvider::TryInstantiateAdClient(settings.adClientId);
    if (!Client())
        return false;

    Client()->Initialize(settings, targetingData, [onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
        OnInitialized.Raise(*Client());
        if (AdsLogger::IsEnabled)
            LogEvents(*Client());
    });
    return true;
}

bool AdSystem::Initialize(const TargetingData& targetingData, Action onEnd) {
    return Initialize(AdsSettings::Asset(), targetingData, std::move(onEnd));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the settings must outlive the system anyway
Routine AdSystem::InitializeCoroutine(const AdsSettings& settings, TargetingData targetingData) {
    // Shared with the callback, which may still run after this coroutine has been destroyed.
    const auto isReady = std::make_shared<bool>(false);
    const bool hasClient = Initialize(settings, targetingData, [isReady] { *isReady = true; });
    // Without a client the callback would never come, so the wait is skipped.
    while (hasClient && !*isReady)
        co_await NextFrame();
}

Routine AdSystem::InitializeCoroutine(TargetingData targetingData) {
    return InitializeCoroutine(AdsSettings::Asset(), targetingData);
}

void AdSystem::InvokeInitSafeAdClientAction(std::function<void(IAdClient&)> action) {
    // Runs the action now if there is a client, otherwise when OnInitialized delivers one.
    if (Client())
        action(*Client());
    else
        OnInitialized.Get().AddListener(std::move(action));
}

IAdClient* AdSystem::Client() {
    return state->client.get();
}

const AdsSettings* AdSystem::Settings() {
    return state->settings;
}

} // namespace Havlo::Ads
