/*
 * Registers entries that set off a purchase or an advertisement directly through the services,
 * without a tap on the shop page. Each one first reaches the menu, and the waits give the result
 * time to show.
 */
#include "platform/IAdNetwork.h"
#include "playtest/gallery/Gallery.h"
#include "shop/ShopManager.h"
#include "shop/ads/AdsSettings.h"
#include "shop/ads/clients/MockAdClient.h"

namespace Playtest {

using namespace Kestrun;
using namespace Engine;
using namespace Havlo::Ads;

void DefineSimulatedGallery(Gallery& gallery) {
    gallery.Add("simulated-purchase", [](Driver& game) {
        game.ReachMenu();
        ShopManager::Instance()->MakePurchase("hard_3");
    });
    gallery.Add("simulated-ad-rewarded", [](Driver& game) {
        game.ReachMenu();
        ShopManager::Instance()->TryClaimAdReward();
        game.Wait(1);
    });
    gallery.Add("simulated-ad-interstitial", [](Driver& game) {
        game.ReachMenu();
        Service<Platform::IAdNetwork>().ShowInterstitial("Interstitial");
        game.Wait(4);
    });
    gallery.Add("simulated-ad-mock", [](Driver& game) {
        // Static, so that the client outlives this function and whatever it shows can stay up
        // after the entry has returned.
        static AppWide<MockAdClient> client;
        game.ReachMenu();
        client->Initialize(AdsSettings::Asset(), {}, [] {});
        client->ShowVideoAd("Shop");
        game.TapWhenReady("MockAd/Option");
    });
}

} // namespace Playtest
