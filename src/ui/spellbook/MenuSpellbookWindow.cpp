/*
 * Fills the spellbook window and handles its two soft currency purchases. Opening creates one view
 * per spell, then Refresh brings counts, prices and buttons up to date, and does so again whenever
 * a balance changes. Between those refreshes the timer is updated on its own each frame, and asks
 * for a full Refresh once the free refill is back. The purchases add the charges, debit the price
 * and then refresh.
 */
#include "ui/spellbook/MenuSpellbookWindow.h"

#include "data/save/PlayerSettings.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"
#include "ui/spellbook/SpellbookSpellView.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/WindowController.h"
#include "utility/collections/RandomPicks.h"
#include "utility/text/FormatHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrun {

void WindowController::OpenMenuSpellBookPopup() {
    Make(menuSpellbookWindow).Init();
}

} // namespace Kestrun

namespace Kestrun::UI::Spellbook {
namespace {

SpellManager& Spells() {
    return *SpellManager::Instance();
}

bool CanPaySoft(int price) {
    return ShopManager::Instance()->PurchasePossible(CurrencyType::Soft, price);
}

void RefillCommonSpells() {
    for (const auto& spell : Spells().SpellList()) {
        if (!spell->IsPremium())
            Spells().AddSpellCharges(*spell, 1);
    }
}

} // namespace

void MenuSpellbookWindow::OnOpened() {
    InstantiateSpells();
    Refresh();
    subscriptions += ShopManager::OnCurrencyBalanceChanged.Subscribe([this](CurrencyType, int) { Refresh(); });
}

void MenuSpellbookWindow::InstantiateSpells() {
    for (const auto& spell : Spells().SpellList()) {
        // Being premium decides the template, the holder and the list that the view goes to.
        const bool rare = spell->IsPremium();
        auto& view =
            rare ? rareSpellPrefab.Instantiate(*rareSpellsHolder) : commonSpellPrefab.Instantiate(*commonSpellsHolder);
        view.Init(*spell);
        (rare ? rareSpellsViews : commonSpellsViews).emplace_back(view);
    }
    // Written once here; Refresh later touches only the state of this button.
    premiumSoftPrice->SetText(SoftPriceText(Spells().RandomRareSpellSoftCost()));
}

void MenuSpellbookWindow::Refresh() {
    for (const auto& view : commonSpellsViews)
        view->Refresh();
    for (const auto& view : rareSpellsViews)
        view->Refresh();

    // The flag is only read in this window. While it is unset the refill costs an ad, and the soft
    // price is ignored.
    const bool isFree = !PlayerSettings::ShopCommonSpellsAwarded();
    const int price = Spells().AllCommonSpellsSoftCost();
    commonSoftPrice->SetText(isFree ? "Watch ad" : SoftPriceText(price));
    // The countdown shows only while the free refill is used up. This must be set before
    // RefreshTimer, which does nothing for a hidden timer.
    commonSpellTimer->SetActive(!isFree);
    RefreshTimer();
    // With every common spell full the button is off, even when the refill is free.
    SetButtonInteractable(*commonBttnBuy, !Spells().IsEveryCommonSpellFull() && (isFree || CanPaySoft(price)));
    // This is the button of the random entry, which is not among the rare views refreshed above.
    SetButtonInteractable(*rareBttnBuy, CanPaySoft(Spells().RandomRareSpellSoftCost()));
}

// Runs every frame through OnUpdate, and at the end of Refresh.
void MenuSpellbookWindow::RefreshTimer() {
    if (!commonSpellTimer->GetNode().IsActiveSelf())
        return;
    if (!PlayerSettings::ShopCommonSpellsAwarded()) {
        // The day has turned while the window is open.
        Refresh();
        // Refresh has hidden the timer by now, so its own call to RefreshTimer returned at once
        // and the two do not call each other for ever.
        return;
    }
    // Never below zero, should the reset time pass before the flag is cleared.
    const TimeSpan left = std::max(ShopManager::Instance()->TimeLeftToAdReset(), TimeSpan());
    commonSpellTimer->SetText("Free in: " + FormatHelper::ClockTime(left));
}

void MenuSpellbookWindow::BttnBuyCommonSpell() {
    if (PlayerSettings::ShopCommonSpellsAwarded()) {
        RefillCommonSpells();
        ShopManager::Instance()->DebitBalance(CurrencyType::Soft, Spells().AllCommonSpellsSoftCost());
        Refresh();
        return;
    }
    ShopManager::Instance()->TryClaimAdCommonSpells([self = Ref<MenuSpellbookWindow>(*this)] {
        // The charges are granted even if the window has gone while the ad ran; only the redraw
        // needs it.
        RefillCommonSpells();
        if (self)
            self->Refresh();
    });
}

void MenuSpellbookWindow::BuyRandomRareSpell() {
    // Drawn from the views, so the random entry itself cannot be picked. With no view to pick,
    // nothing is added or debited.
    const Ref<SpellbookSpellView> view = IEnumerableExtensions::RandomElement(rareSpellsViews);
    if (!view)
        return;
    Spells().AddSpellCharges(*Spells().GetSpell(view->SpellID()), 1);
    ShopManager::Instance()->DebitBalance(CurrencyType::Soft, Spells().RandomRareSpellSoftCost());
    Refresh();
    // Comes last, as the animation expects the charge to be counted already.
    view->DoAnimSpellGain();
}

} // namespace Kestrun::UI::Spellbook
