/*
 * Opens the shop with every balance at zero and gives tests the steps of a purchase: press a
 * control, then answer the simulated store or ad. The answer helpers wait a moment after the tap,
 * so the game has had frames to react before a test looks at balances or windows. Other helpers
 * read the page or bring up a special offer directly.
 */
#pragma once

#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/game/InMenuTest.h"
#include "support/rules/Balances.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <string>

/// The whole game on a new save, with the shop page open and no currency at all.
class ShopPageTest : public InMenuTest {
protected:
    using CurrencyType = Content::CurrencyType;

    ShopPageTest() {
        // Emptied before the page opens, so the page is first shown to a player without currency.
        for (const auto currency : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Key})
            Kestrun::SetBalance(currency, 0);
        OpenShop();
    }

    void OpenShop() const {
        Kestrun::MenuController::Instance()->OpenShopScreen();
        game.Wait(0.1);
    }

    /// Scrolls to a control and taps it.
    void Press(const std::string& name) const {
        game.ScrollTo(name);
        game.TapWhenReady(name, Patience);
    }

    void AnswerStore(const std::string& answer) const {
        // The answer is the name of a control in the overlay: "Buy" taps "SimulatedPurchase/Buy".
        game.TapWhenReady("SimulatedPurchase/" + answer, Patience);
        game.Wait(0.1);
    }

    void AnswerAd(const std::string& answer) const {
        game.TapWhenReady("SimulatedAd/" + answer);
        game.Wait(0.1);
    }

    static bool CanPress(const std::string& name) {
        // The control must be active and carry a button, as the result of the search is used
        // unchecked. `IsOnPage` is the query for one that may be absent.
        return Playtest::Sight::FindActive(name)->Get<Engine::Button>()->Interactable();
    }
    static bool IsOnPage(const std::string& name) { return Playtest::Sight::FindActive(name) != nullptr; }
    static int OpenWindows() { return Kestrun::WindowManager::Instance()->ActiveWindowsCount(); }
    static Kestrun::WindowController& Windows() { return *Kestrun::WindowController::Instance(); }

    static Kestrun::SpecialOffer& Offer(std::string_view id) {
        const auto offers = Kestrun::SpecialOffersManager::Instance()->AllSpecialOffers();
        // The id must belong to an existing offer. The reference is to the offer itself, not to an
        // entry of the local list.
        return **std::ranges::find_if(offers, [id](const auto& offer) { return offer->Id() == id; });
    }

    /// Puts an offer on show, without its popup.
    static Kestrun::SpecialOffer& BringUp(std::string_view id) {
        Kestrun::SpecialOffersManager::Instance()->DebugUnlockOffer(Offer(id));
        // Comes after the unlock, so that windows opened by it are closed. Other open windows
        // close as well.
        Kestrun::WindowManager::Instance()->CloseAllWindows();
        return Offer(id);
    }

private:
    static constexpr double Patience = 3.0;
};
