/*
 * Joins a spell's content to the charges that the player's save holds for it. The count is read
 * from the account each time, and each change made here goes through SetCharges, which tells the
 * listeners.
 */
#include "data/spells/Spell.h"

#include "battle/spells/SpellAction.h"
#include "content/ContentConstants.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace Kestrun {

Spell::Spell(const ContentSpells::ParsedSpell& content) : content(content) {
    // Looking it up gives the spell its entry in the save.
    GameData::AccountData().SpellsData().GetSpellData(SpellID());
}

std::string Spell::Name() const {
    return content.NameTranslation();
}

std::string Spell::Description() const {
    return Gameplay::SpellAction::CreateSpellAction(SpellID())->Description();
}

int Spell::Charges() const {
    return GameData::AccountData().SpellsData().GetSpellQuantity(SpellID());
}

void Spell::SetCharges(int charges) {
    GameData::AccountData().SpellsData().SetSpellQuantity(SpellID(), charges);
    // Raised after the store, so a listener that reads the charges sees the new count.
    OnChargesChanged.Raise();
}

void Spell::AddCharges(int quantity) {
    if (quantity <= 0)
        return;
    // With a cap of 10, a common spell at 8 that gains 5 ends at 10, a premium one at 13.
    const int charges = SaturatingAdd(Charges(), quantity);
    // A common spell that was above the cap falls back to it.
    SetCharges(IsPremium() ? charges : std::min(charges, ContentConstants::Instance().spellsCommonCap));
}

bool Spell::TryToUseCharge() {
    if (Charges() <= 0)
        return false;
    PlayerSettings::SetStatisticsSpellsUsed(PlayerSettings::StatisticsSpellsUsed() + 1);
    PlayerSettings::Save();
    AnalyticsManager::SendEvent(fmt::format("spell_{}_used", SpellID()));
    // Cannot go below zero, since an empty spell has already been turned away.
    SetCharges(Charges() - 1);
    return true;
}

} // namespace Kestrun
