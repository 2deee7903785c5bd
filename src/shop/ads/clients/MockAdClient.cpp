/*
 * Plays out an ad through a view whose options steer this show and later ones. A normal show
 * raises `AdOpened`, then whatever the ticked options do, then `AdClosed`; a failed one raises
 * only `AdFailedToShow`.
 */
#include "shop/ads/clients/MockAdClient.h"

#include "engine/scene/NamedTemplates.h"
#include "shop/ads/AdsSettings.h"

#include <utility>

namespace Havlo::Ads {

void MockAdClient::Initialize(const AdsSettings& adsSettings, const TargetingData&, std::function<void()> onEnd) {
    adUnavailableTimer.Elapsed.AddListener([this] { isAdAvailable = true; });
    viewPrefab = NamedTemplates::Find(MockAdViewResourcesPath);
    settings = &adsSettings;
    onEnd();
}

void MockAdClient::ShowVideoAd(std::string_view id) {
    const AdMetadata* listed = settings->Find(id);
    if (!isAdAvailable || !listed)
        return;
    // The actions run when the view closes, by which time a refresh may have replaced the list, so
    // they hold copies.
    const AdMetadata ad = *listed;
    // The flag is cleared as it is read, so it fails one show only. A show turned away above does
    // not use it up.
    IMockAdView* view = std::exchange(shouldFailToShow, false) ? nullptr : CreateView();
    if (!view) {
        AdFailedToShow.Raise(ad);
        return;
    }
    AdOpened.Raise(ad);
    view->Show(ad.id, [this, ad] { AdClosed.Raise(ad); }, OptionsFor(ad));
}

IMockAdView* MockAdClient::CreateView() const {
    return viewPrefab ? viewPrefab.Instantiate(World::Current().Lasting()).Get<IMockAdView>() : nullptr;
}

std::vector<IMockAdView::Option> MockAdClient::OptionsFor(const AdMetadata& ad) {
    std::vector<IMockAdView::Option> options;
    if (ad.type == AdType::Rewarded)
        options.push_back({"Reward Earned", [this, ad] { AdRewardEarned.Raise(ad); }});
    options.push_back({"Fail To Show - on next available ad show attempt", [this] { shouldFailToShow = true; }});
    options.push_back(
        {fmt::format("Ad Unavailable - for {} seconds", AdUnavailableSeconds), [this] { StartUnavailablePeriod(); }});
    return options;
}

void MockAdClient::StartUnavailablePeriod() {
    isAdAvailable = false;
    // An older countdown would end the new period early: with starts at 0 and 3 seconds, ads would
    // be back at 5 instead of 8.
    adUnavailableTimer.Stop();
    adUnavailableTimer.Start();
}

} // namespace Havlo::Ads
