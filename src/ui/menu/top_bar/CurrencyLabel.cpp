/*
 * Writes one currency's balance into a text, on enabling and after each balance change.
 */
#include "ui/menu/top_bar/CurrencyLabel.h"

#include "engine/widgets/graphics/Text.h"
#include "shop/ShopManager.h"

#include <string>

namespace Kestrun {

void CurrencyLabel::OnCreate() {
    if (!currencyText)
        currencyText = GetNode().GetInChildren<Text>();
}

void CurrencyLabel::OnEnable() {
    // The currency and amount in the event are ignored: any change makes the label read its own
    // balance again.
    subscriptions += ShopManager::OnCurrencyBalanceChanged.Subscribe([this](CurrencyType, int) { Refresh(); });
    Refresh();
}

void CurrencyLabel::Refresh() {
    currencyText->SetText(std::to_string(ShopManager::Instance()->GetBalance(currencyType)));
}

} // namespace Kestrun
