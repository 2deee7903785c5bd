/*
 * Finds the battle tracks of a world, and lists the sound table's fields for an archive. The
 * table's `Describe` hands over its fields one by one under string keys, and an entry of
 * `worldTracks` has a `Describe` of its own for the two fields it holds. The lookup searches that
 * same list directly, with no index to keep in step.
 */
#include "core/audio/GameSoundsSO.h"

#include <algorithm>

namespace Kestrun {

// Searches from the front and takes the first match, so of two entries with the same `worldID` the
// later is never returned.
const GameSoundsSO::WorldTracks* GameSoundsSO::GetWorldTracks(WorldID worldID) const {
    const auto tracks = std::ranges::find(worldTracks, worldID, &WorldTracks::worldID);
    // Null means that the world has no entry, so test it before use. Otherwise the pointer leads
    // into `worldTracks` itself, and adding or removing entries can leave it dangling.
    return tracks != worldTracks.end() ? &*tracks : nullptr;
}

void GameSoundsSO::WorldTracks::Describe(Archive& archive) {
    archive.Field("worldID", worldID);
    archive.Field("battleTracks", battleTracks);
}

// A new field needs a line here, or the archive is never told of it. The key is a separate string,
// so renaming a member alone does not change it.
void GameSoundsSO::Describe(Archive& archive) {
    archive.Field("menuShop", menuShop);
    archive.Field("menuHeroes", menuHeroes);
    archive.Field("menuMap", menuMap);
    archive.Field("menuDice", menuDice);
    archive.Field("menuPvp", menuPvp);
    archive.Field("mergeHero", mergeHero);
    archive.Field("menuSettingsPopup", menuSettingsPopup);
    archive.Field("menuGlossaryPopup", menuGlossaryPopup);
    archive.Field("menuPopup", menuPopup);
    archive.Field("menuPopupClose", menuPopupClose);
    archive.Field("menuPopupOkClose", menuPopupOkClose);
    archive.Field("menuDuplicatesMerge", menuDuplicatesMerge);
    archive.Field("menuUpgrade", menuUpgrade);
    archive.Field("menuReward", menuReward);
    archive.Field("menuDefeat", menuDefeat);
    archive.Field("menuEquipWeapon", menuEquipWeapon);
    archive.Field("basicMenu", basicMenu);
    archive.Field("detailsTab", detailsTab);
    archive.Field("tab", tab);
    archive.Field("turnStartDiceShake", turnStartDiceShake);
    archive.Field("diceRoll", diceRoll);
    archive.Field("diceReroll", diceReroll);
    archive.Field("spellBook", spellBook);
    archive.Field("spell", spell);
    archive.Field("endTurn", endTurn);
    archive.Field("basicAttack", basicAttack);
    archive.Field("rangedAttack", rangedAttack);
    archive.Field("globalAttack", globalAttack);
    archive.Field("takeDamage", takeDamage);
    archive.Field("takeVenomDamage", takeVenomDamage);
    archive.Field("takeShieldDamage", takeShieldDamage);
    archive.Field("gainShield", gainShield);
    archive.Field("dodgeSuccess", dodgeSuccess);
    archive.Field("gainHealth", gainHealth);
    archive.Field("gainStamina", gainStamina);
    archive.Field("cleanse", cleanse);
    archive.Field("buff", buff);
    archive.Field("debuff", debuff);
    archive.Field("debuffVenom", debuffVenom);
    archive.Field("debuffShackle", debuffShackle);
    archive.Field("menuTrack", menuTrack);
    archive.Field("worldTracks", worldTracks);
    archive.Field("enemies", enemies);
}

} // namespace Kestrun
