/*
 * Fills a dropdown with the currency types and applies the typed number to the chosen balance. Add
 * and Set differ only in the member function they hand to Apply, which does the parsing, lookup
 * and announcing for both.
 */
#include "debug/window/DebugAddCurrencyButton.h"

#include "data/records/CurrencyData.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/TextField.h"
#include "shop/ShopManager.h"
#include "utility/text/StringExtensions.h"

namespace Kestrun::Debugs {

void DebugAddCurrencyButton::Add() const {
    Apply(&CurrencyData::CreditBalance);
}

void DebugAddCurrencyButton::Set() const {
    Apply(&CurrencyData::SetBalance);
}

void DebugAddCurrencyButton::OnStart() {
    DebugElement::OnStart();
    std::vector<std::string> names;
    names.reserve(EnumValues<CurrencyType>.size());
    for (const CurrencyType type : EnumValues<CurrencyType>)
        names.push_back(EnumName(type));
    dropdown->SetOptions(std::move(names));
    inputField->SetValue("1");
}

void DebugAddCurrencyButton::Apply(void (CurrencyData::*change)(int)) const {
    const std::optional<int> amount = StringExtensions::ToNullInt(inputField->Value());
    if (!amount)
        return;
    // The dropdown's index is also the index of the type, because OnStart lists the names in this
    // same order.
    const CurrencyType type = EnumValues<CurrencyType>.at(static_cast<std::size_t>(dropdown->Value()));
    CurrencyData* currency = GameData::AccountData().GetCurrencyData(type);
    if (!currency)
        return;

    (currency->*change)(*amount);
    // Listeners get the typed number, whether it was added or set.
    ShopManager::OnCurrencyBalanceChanged.Raise(type, *amount);
    ShopManager::OnAnyCurrencyBalanceChanged.Raise();
}

} // namespace Kestrun::Debugs
