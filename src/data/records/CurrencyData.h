#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

namespace Kestrun {

/// One saved balance: a currency of the account, or a die's experience or shards. Nothing here saves.
class CurrencyData {
public:
    explicit CurrencyData(CurrencyType type = CurrencyType::None, int amount = 0) : type(type), amount(amount) {}

    CurrencyType Type() const { return type; }
    int Balance() const { return amount; }
    bool HasEnough(int price) const { return amount >= price; }

    /// A negative amount is ignored. The balance stops at the largest 32-bit number.
    void CreditBalance(int credit);
    /// A negative amount is ignored. The balance may go below zero: callers ask `HasEnough` first.
    void DebitBalance(int debit);
    void SetBalance(int balance);

    void Describe(Archive& archive);

    Event<> OnChanged;

private:
    CurrencyType type;
    int amount;
};

} // namespace Kestrun
