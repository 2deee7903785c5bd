#pragma once

#include "content/ContentConstants.h"
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"

#include <string_view>

/// A small game for the rules' tests, so that balancing the real one never breaks them. The numbers that are not given
/// here are in the .cpp file.
///
/// - A new save has 100 soft and 10 hard currency, dice 1, 103 and 301 at tier 1, and one charge of `Heal`.
/// - Dice 1 to 6 are the six heroes' own; 102, 103 and 301 are weapons. Each has tiers 0 to 3, forged for 10, 20 and
///   50 shards, with sides for 30, 60 and 90 experience: faces I and IV, then I and III, then IV. A side deals its face
///   plus ten times its tier in damage, for 1 stamina.
/// - Hero tiers 1 to 5 give 20, 25, 30, 35 and 40 health, 6 stamina, 2 mana and the passive values {tier, 10 * tier}.
///   Tiers 2 and 3 cost 2 copies of card tier 1, tiers 4 and 5 one of card tier 2, and each 10 soft a tier. Five
///   copies merge into one, up to card tier 3.
/// - World 0 has levels 1 to 3. World 1 needs 2 stars and has levels 1 and 2, with the ids 101 and 102. Each level
///   costs 5 energy, is one encounter with a "rat", and pays 50 soft for the first win and 1 key for `Victory`.
/// - Every spell exists, with value 30 and duration 2. Only `Blessing` is premium, and the others' cap is 3.
/// - Every action, keyword and status effect has a row. Keywords hold the one value 2.
struct FixtureContent {
    FixtureContent();

    /// Makes copies of the tables the running application's.
    void Install() const;

    // These throw for a row that does not exist.
    Content::ContentDice::ParsedHeroDie& HeroDie(int dieID);
    Content::ContentHeroes::ParsedHero& Hero(Content::HeroID heroID);
    Content::ContentEnemies::ParsedEnemy& Enemy(std::string_view enemyID);
    Content::ContentSpells::ParsedSpell& Spell(Content::SpellID spellID);
    Content::ContentWorld::ParsedLevel& Level(int worldID, int worldLevel);

    /// Appends a level like the others to a world.
    Content::ContentWorld::ParsedLevel& AddLevel(int worldID);

    Content::ContentConstants constants;
    Content::ContentDice dice;
    Content::ContentHeroes heroes;
    Content::ContentEnemies enemies;
    Content::ContentSpells spells;
    Content::ContentWorld world;
    Content::ContentShop shop;
};
