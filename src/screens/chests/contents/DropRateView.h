/*
 * Declares a component that shows one possible content of a chest, with a fixed amount or a range
 * for currencies and heroes, and a single amount for shards and spells.
 */
#pragma once

#include "ui/rewards/ItemViewInterfaces.h"
#include "utility/Prelude.h"

namespace Kestrun {

class AmountPanel;
class RewardView;

/// One thing that a chest may give, and how much of it.
class DropRateView final : public Component, public IItemViewWithAmount, public IItemViewWithRange {
public:
    void SetCurrency(CurrencyType currencyType, int amount) override;
    void SetCurrencyRange(CurrencyType currencyType, int rangeMin, int rangeMax) override;
    void SetHero(int heroID, int heroTier, int amount) override;
    // Told from the three-argument overload only by its fourth argument: here the last two are the
    // ends of a range.
    void SetHero(int heroID, int heroTier, int amountMin, int amountMax);
    void SetShards(int dieID, int amount) override;
    void SetSpell(int spellID, int amount) override;

    void Disable() override { SetActive(false); }
    void Enable() override { SetActive(true); }

    Ref<RewardView> rewardView;
    Ref<AmountPanel> amountPanel;
};

} // namespace Kestrun
