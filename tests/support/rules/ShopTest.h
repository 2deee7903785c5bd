#pragma once

#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalStore.h"
#include "shop/ads/AdManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/rules/RulesTest.h"

/// A test of the rules that also stands in for the player at the local store's checkout and in front of its ads.
class ShopTest : public RulesTest {
protected:
    static Platform::LocalStore& Store() {
        return dynamic_cast<Platform::LocalStore&>(Engine::Service<Platform::IStore>());
    }
    static Platform::LocalAdNetwork& Network() {
        return dynamic_cast<Platform::LocalAdNetwork&>(Engine::Service<Platform::IAdNetwork>());
    }
    static Kestrun::AdManager& Ads() { return *Kestrun::AdManager::Instance(); }
    static Kestrun::SpecialOffersManager& Offers() { return *Kestrun::SpecialOffersManager::Instance(); }
    static int Hard() { return Shop().GetBalance(Content::CurrencyType::Hard); }
    static int Soft() { return Shop().GetBalance(Content::CurrencyType::Soft); }

    /// Long enough for the providers to answer.
    void Settle() { App().RunFrames(3); }

    void Pay() {
        Store().Confirm();
        Settle();
    }

    void WatchAd() {
        Settle();
        Network().FinishAd();
        Settle();
    }
};
