/*
 * Lists the fields of the enemy table for loading and looks enemies up. An enemy holds only the
 * ids of its dice, and `EnemyDice` resolves them against the dice table on each call.
 */
#include "content/ContentEnemies.h"

#include "utility/collections/Collections.h"

namespace Content {

void ContentEnemies::ParsedEnemyEffect::Describe(Archive& archive) {
    archive.Field("effectType", effectType);
    archive.Field("effectValues", effectValues);
}

std::vector<const ContentDice::ParsedEnemyDie*> ContentEnemies::ParsedEnemy::EnemyDice() const {
    std::vector<const ContentDice::ParsedEnemyDie*> dice;
    dice.reserve(enemyDiceIDs.size());
    // The result keeps the order of `enemyDiceIDs`, and an id listed twice appears twice. The
    // pointers lead into the dice table, so the caller must not free them.
    for (const int dieID : enemyDiceIDs)
        dice.push_back(&Required(ContentDice::Instance().GetEnemyDie(dieID), "die {} for {}", dieID, enemyID));
    return dice;
}

void ContentEnemies::ParsedEnemy::Describe(Archive& archive) {
    archive.Field("enemyID", enemyID);
    archive.Field("characterID", characterID);
    archive.Field("enemyType", enemyType);
    archive.Field("enemyDiceIDs", enemyDiceIDs);
    archive.Field("enemyHealth", enemyHealth);
    archive.Field("enemyStamina", enemyStamina);
    archive.Field("enemyEffects", enemyEffects);
    archive.Field("portraitBgColor", portraitBgColor);
}

const ContentEnemies::ParsedEnemy* ContentEnemies::GetEnemy(std::string_view enemyID) const {
    return FindBy(enemies, &ParsedEnemy::enemyID, enemyID);
}

void ContentEnemies::Describe(Archive& archive) {
    archive.Field("enemies", enemies);
}

} // namespace Content
