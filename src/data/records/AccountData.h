#pragma once

#include "data/consumables/BoostsData.h"
#include "data/consumables/ConsumablesData.h"
#include "data/records/CurrencyData.h"
#include "data/records/DicePassData.h"
#include "data/records/EnergyData.h"
#include "data/records/PromoCodesData.h"
#include "data/records/SpecialOffersData.h"
#include "data/records/SpellsData.h"

#include <deque>
#include <string>

namespace Kestrun {

/// The part of the save that belongs to the player rather than to a hero, a die or a level.
class AccountData {
public:
    /// Empties the balances, spells, offers, consumables and promo codes, for a new save.
    void Init();
    /// Brings a record that has just been read into working order.
    void ValidateData();

    /// The balance of a currency, appended at zero when it is first asked for. None for `CurrencyType::None`.
    CurrencyData* GetCurrencyData(CurrencyType type);

    Kestrun::BoostsData& BoostsData() { return boostsData; }
    Kestrun::SpellsData& SpellsData() { return spellsData; }
    Kestrun::ConsumablesData& ConsumablesData() { return consumablesData; }
    Kestrun::SpecialOffersData& SpecialOffersData() { return specialOffersData; }
    Kestrun::DicePassData& DicePassData() { return dicePassData; }
    Kestrun::PromoCodesData& PromoCodesData() { return promoCodesData; }
    Kestrun::EnergyData& EnergyData() { return energyData; }

    bool AcceptedPrivacyPolicy() const { return acceptedPrivacyPolicy; }
    /// Stored by the next save.
    void AcceptPrivacyPolicy() { acceptedPrivacyPolicy = true; }

    /// The two paid entitlements are preference keys, so they stay on the device when a cloud save is loaded.
    /// Changing one flushes the store.
    bool NoAdsActive() const;
    void SetNoAdsActive(bool active);
    void ActivateNoAds() { SetNoAdsActive(true); }
    bool NoEnergyActive() const;
    void SetNoEnergyActive(bool active);
    /// Also reports the purchase.
    void ActivateNoEnergy();

    void Describe(Archive& archive);

private:
    std::string playerName = "Player";
    std::deque<CurrencyData> currencyList;
    Kestrun::BoostsData boostsData;
    Kestrun::SpellsData spellsData;
    Kestrun::ConsumablesData consumablesData;
    Kestrun::SpecialOffersData specialOffersData;
    Kestrun::DicePassData dicePassData;
    bool acceptedPrivacyPolicy = false;
    Kestrun::PromoCodesData promoCodesData;
    Kestrun::EnergyData energyData;
};

} // namespace Kestrun
