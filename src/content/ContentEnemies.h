#pragma once

#include "content/ContentDice.h"
#include "content/ContentScriptable.h"
#include "content/enums/CharacterEnums.h"

#include <string>
#include <vector>

namespace Content {

/// Every enemy, with its dice and the passive effects that it starts with.
class ContentEnemies : public ContentScriptable<ContentEnemies> {
public:
    struct ParsedEnemyEffect {
        EntityEffectType effectType = EntityEffectType::None;
        /// Texts, which each effect reads in its own way.
        std::vector<std::string> effectValues;

        void Describe(Archive& archive);
    };

    struct ParsedEnemy {
        std::string enemyID;
        /// The character that gives the enemy its name and portrait.
        std::string characterID;
        EnemyType enemyType = EnemyType::Normal;
        std::vector<int> enemyDiceIDs;
        int enemyHealth = 0;
        int enemyStamina = 0;
        std::vector<ParsedEnemyEffect> enemyEffects;
        /// The number of difficulty pips on the enemy's card.
        int portraitBgColor = 0;

        /// Its dice at the current difficulty. Throws a `ContentError` if one is missing.
        std::vector<const ContentDice::ParsedEnemyDie*> EnemyDice() const;

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    std::vector<ParsedEnemy> enemies;

    const std::vector<ParsedEnemy>& Enemies() const { return enemies; }
    /// Null for an unknown id.
    const ParsedEnemy* GetEnemy(std::string_view enemyID) const;

    void Describe(Archive& archive);
};

} // namespace Content
