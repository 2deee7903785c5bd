/*
 * Translates between the client interface, which speaks of placements, and an ad network whose
 * events carry no data. `StartNetwork` wires up events, consent and reloading around the network's
 * own start. A network event then goes through `Relay` to the main thread's queue and on to
 * `RaiseForPlacements`. Requests go the other way, from a placement id through the settings to a
 * call chosen by ad type.
 */
#include "shop/ads/clients/MediationAdClient.h"

#include "content/ContentScriptable.h"
#include "core/runners/ApplicationEvents.h"
#include "core/runners/MainThreadRunner.h"
#include "shop/ads/AdsSettings.h"
#include "shop/ads/clients/MediationSettings.h"

#include <initializer_list>

namespace Havlo::Ads {
namespace {

constexpr double MinReloadSeconds = 3;

// Stays empty unless the callback runs, since only that fills it.
std::optional<MediationSettings> LoadMediationSettings() {
    std::optional<MediationSettings> loaded;
    Content::ReadOptionalResource(MediationSettings::ResourcePath,
                                  [&loaded](Archive& archive) { archive.Value(loaded.emplace()); });
    return loaded;
}

void SetConsentFlag(Platform::IAdNetwork& network, std::optional<bool> flag, std::initializer_list<const char*> keys) {
    if (!flag)
        return;
    for (const char* key : keys)
        network.SetMetaData(key, *flag ? "true" : "false");
}

} // namespace

void MediationAdClient::Initialize(const AdsSettings& adsSettings, const TargetingData& targetingData,
                                   std::function<void()> onEnd) {
    settings = &adsSettings;
    if (const auto account = LoadMediationSettings())
        StartNetwork(targetingData, account->AppKey());
    else
        Log::Error("{} Settings Asset is missing", AdClientId);
    onEnd();
}

void MediationAdClient::StartNetwork(const TargetingData& targetingData, std::string appKey) {
    network = &Service<Platform::IAdNetwork>();
    MainThreadRunner::Init();

    // The listeners are in place before the network starts, so that nothing it raises while
    // starting is missed.
    Relay(network->rewardedVideo.Opened, AdType::Rewarded, AdOpened);
    Relay(network->rewardedVideo.Closed, AdType::Rewarded, AdClosed);
    Relay(network->rewardedVideo.ShowFailed, AdType::Rewarded, AdFailedToShow);
    Relay(network->OnRewarded, AdType::Rewarded, AdRewardEarned);
    Relay(network->interstitial.Opened, AdType::Interstitial, AdOpened);
    Relay(network->interstitial.Closed, AdType::Interstitial, AdClosed);
    Relay(network->interstitial.ShowFailed, AdType::Interstitial, AdFailedToShow);
    subscriptions +=
        ApplicationEvents::ApplicationPaused().Subscribe([this](bool paused) { network->OnApplicationPause(paused); });

    // Consent goes in ahead of `Initialize`, so that the network starts with it.
    SetConsentFlag(*network, targetingData.isUnderAgeOfConsent, {"do_not_sell", "AdMob_TFUA"});
    SetConsentFlag(*network, targetingData.tagForChildDirectedTreatment, {"is_child_directed", "AdMob_TFCD"});
    network->Initialize(std::move(appKey));

    // The interstitial subscribes as it is built. It must exist before the first load, or a
    // failure of that load would not raise `CanBeReloaded`.
    interstitialAdReloader.emplace(interstitial.emplace(*network), TimeSpan::FromSeconds(MinReloadSeconds));
    network->LoadInterstitial();
}

// The queued action may run after the client is gone. `clientEvent` is a member of the client, so
// it is touched only once the `Ref` has been tested.
void MediationAdClient::Relay(Event<>& networkEvent, AdType kind, AdEvent& clientEvent) {
    const auto raise = [self = Ref(*this), kind, &clientEvent] {
        if (self)
            self->RaiseForPlacements(kind, clientEvent);
    };
    subscriptions += networkEvent.Subscribe([raise] { MainThreadRunner::Enqueue(raise); });
}

void MediationAdClient::RaiseForPlacements(AdType kind, const AdEvent& clientEvent) const {
    // The list is read anew, as a remote refresh may have replaced it. A kind that is unknown goes with interstitials.
    for (const AdMetadata& ad : std::vector(settings->ads)) {
        // With two rewarded placements and one interstitial listed, a single rewarded `Closed`
        // raises `AdClosed` twice.
        if ((ad.type == AdType::Rewarded) == (kind == AdType::Rewarded))
            clientEvent.Raise(ad);
    }
}

bool MediationAdClient::IsVideoAdAvailable(std::string_view id) const {
    // `Initialize` sets the settings before the network, so a network that is set implies
    // settings.
    const AdMetadata* ad = network ? settings->Find(id) : nullptr;
    if (!ad)
        return false;
    switch (ad->type) {
    case AdType::Rewarded: return network->IsRewardedVideoAvailable();
    case AdType::Interstitial: return network->IsInterstitialReady();
    }
    return false;
}

void MediationAdClient::ShowVideoAd(std::string_view id) {
    if (!IsVideoAdAvailable(id))
        return;
    // The check above proves that the id is listed and has one of the two types, so `Find` is not
    // null here.
    if (settings->Find(id)->type == AdType::Rewarded)
        network->ShowRewardedVideo(std::string(id));
    else
        network->ShowInterstitial(std::string(id));
}

} // namespace Havlo::Ads
