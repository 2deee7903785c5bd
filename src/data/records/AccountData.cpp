/*
 * Holds the player's balances and other account-wide records and lists them for the archive, while
 * the two paid entitlements are read from and written to the preference store on each call.
 */
#include "data/records/AccountData.h"

#include "data/records/FindOrAdd.h"
#include "data/save/PlayerSettings.h"
#include "services/analytics/AnalyticsManager.h"

namespace Kestrun {

// The name, boosts, dice pass, energy and privacy consent are not reset; in a newly built object
// they have their defaults.
void AccountData::Init() {
    currencyList.clear();
    spellsData = {};
    specialOffersData = {};
    consumablesData = {};
    promoCodesData = {};
}

void AccountData::ValidateData() {
    consumablesData.Load();
}

CurrencyData* AccountData::GetCurrencyData(CurrencyType type) {
    // Appending to a deque does not move its elements, so pointers handed out earlier survive a
    // new currency. Clearing the list in `Init` ends them.
    return type == CurrencyType::None ? nullptr : &FindOrAdd(currencyList, type, &CurrencyData::Type);
}

bool AccountData::NoAdsActive() const {
    return PlayerSettings::LoadBool(PreferenceKeys::NoAdsActive);
}

void AccountData::SetNoAdsActive(bool active) {
    PlayerSettings::SaveBool(PreferenceKeys::NoAdsActive, active);
    PlayerSettings::Save();
}

bool AccountData::NoEnergyActive() const {
    return PlayerSettings::LoadBool(PreferenceKeys::NoEnergyActive);
}

void AccountData::SetNoEnergyActive(bool active) {
    PlayerSettings::SaveBool(PreferenceKeys::NoEnergyActive, active);
    PlayerSettings::Save();
}

void AccountData::ActivateNoEnergy() {
    // From here on levels cost nothing, and the next `EnergyManager::Produce` fills the energy.
    SetNoEnergyActive(true);
    AnalyticsManager::SendStaminaEvent("stamina_permanent");
}

// The strings are the keys of the saved fields, so renaming one would cut it off from existing
// saves. The entitlements are absent, as they live in the preferences.
void AccountData::Describe(Archive& archive) {
    archive.Field("playerName", playerName);
    archive.Field("currencyList", currencyList);
    archive.Field("boostsData", boostsData);
    archive.Field("spellsData", spellsData);
    archive.Field("consumablesData", consumablesData);
    archive.Field("specialOffersData", specialOffersData);
    archive.Field("dicePassData", dicePassData);
    archive.Field("acceptedPrivacyPolicy", acceptedPrivacyPolicy);
    archive.Field("promoCodesData", promoCodesData);
    archive.Field("energyData", energyData);
}

} // namespace Kestrun
