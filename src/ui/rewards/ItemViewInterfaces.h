#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/Namespaces.h"

namespace Kestrun {

/// A tile that a screen can show and hide without knowing its class.
class IEnablable {
public:
    virtual ~IEnablable() = default;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

/// A tile that shows a thing's picture without an amount.
class IItemView : public virtual IEnablable {
public:
    virtual void SetCurrency(CurrencyType currencyType) = 0;
    virtual void SetHero(int heroID, int heroTier) = 0;
    virtual void SetShards(int dieID) = 0;
    virtual void SetSpell(int spellID) = 0;
};

/// A tile that shows a thing and how much of it.
class IItemViewWithAmount : public virtual IEnablable {
public:
    virtual void SetCurrency(CurrencyType currencyType, int amount) = 0;
    virtual void SetHero(int heroID, int heroTier, int amount) = 0;
    virtual void SetShards(int dieID, int amount) = 0;
    virtual void SetSpell(int spellID, int amount) = 0;
};

/// A tile that shows the least and the most of a currency.
class IItemViewWithRange : public virtual IEnablable {
public:
    virtual void SetCurrencyRange(CurrencyType currencyType, int rangeMin, int rangeMax) = 0;
};

} // namespace Kestrun
