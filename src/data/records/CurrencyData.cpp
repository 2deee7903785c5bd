/*
 * Routes each accepted credit or debit through SetBalance, which stores the amount before it
 * raises OnChanged, so listeners read the new balance, even if it did not change.
 */
#include "data/records/CurrencyData.h"

#include "data/records/SaturatingAdd.h"

namespace Kestrun {

void CurrencyData::CreditBalance(int credit) {
    if (credit >= 0)
        SetBalance(SaturatingAdd(amount, credit));
}

void CurrencyData::DebitBalance(int debit) {
    if (debit >= 0)
        SetBalance(SaturatingAdd(amount, -debit));
}

void CurrencyData::SetBalance(int balance) {
    amount = balance;
    OnChanged.Raise();
}

void CurrencyData::Describe(Archive& archive) {
    archive.Field("_type", type);
    archive.Field("_amount", amount);
}

} // namespace Kestrun
