// How the records of the content tables read a row of an authoring sheet. A missing column throws. A number or a name
// that cannot be read falls back quietly, but a bad item in a list of ids fails the row.

#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentShop.h"
#include "content/ContentWorld.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Content {

using namespace StringExtensions;

namespace {

/// An empty cell leaves the list as it is.
void ReadList(const std::string& cell, std::vector<int>& list) {
    // Replaces the list instead of adding to it, so the defaults of the record survive only where
    // the cell is empty.
    if (HasValue(cell))
        list = ParseIntList(cell);
}

} // namespace

// Reads one of the two actions of a side. Keywords are added to those already there, so start from
// a fresh record.
void ContentDice::ParsedDieAction::Parse(const TSVRow& row, std::string_view suffix) {
    // The suffix picks the set of columns: "side_value" with the suffix "second" reads
    // "side_value_second".
    const auto cell = [&](std::string_view column) { return row[fmt::format("{}_{}", column, suffix)]; };
    if (HasValue(cell("side_action")))
        actionType = ToEnum<DieActionType>(cell("side_action"));
    actionValue = ToInt(cell("side_value"));
    for (const std::string& keyword : Split(cell("side_keywords"))) {
        // Empty pieces are skipped, so that a blank cell or a stray separator does not add a
        // keyword.
        if (HasValue(keyword))
            actionKeywords.push_back(ToEnum<DieActionKeyword>(keyword));
    }
}

void ContentDice::ParsedDieSide::Parse(const TSVRow& row) {
    // Hero and enemy sheets name the id column differently, and one record reads both. The check
    // comes first because reading a missing column throws. With neither column `dieID` stays as it
    // was, and with both the enemy's wins, being read last.
    for (const std::string_view column : {"hero_die_id", "enemy_die_id"}) {
        if (row.ContainsKey(column))
            dieID = ToInt(row[column]);
    }
    dieSideID = ToEnum<DieSideID>(row["die_side_id"]);
    actionFirst.Parse(row, "first");
    actionSecond.Parse(row, "second");
    sideTarget = ToEnum<TargetType>(row["side_target"]);
    sideTargetEntity = ToEnum<TargetEntityType>(row["side_target_entity"]);
    sideStaminaCost = ToInt(row["die_side_stamina_cost"]);
}

// Reads the columns shared with enemy dice through the base, then adds the tier, which only a
// hero's die side has.
void ContentDice::ParsedHeroDieSide::Parse(const TSVRow& row) {
    ParsedDieSide::Parse(row);
    dieTier = ToInt(row["die_tier"]);
}

void ContentDice::ParsedHeroDieTier::Parse(const TSVRow& row) {
    dieTier = ToInt(row["die_tier"]);
    tierUnlockShards = ToInt(row["die_unlock_shards"]);
    sideUnlockSoft = ToInt(row["die_unlock_soft"]);
    sideUnlockXp = ToInt(row["die_tier_xp"]);
}

void ContentDice::ParsedActionKeyword::Parse(const TSVRow& row) {
    keyword = ToEnum<DieActionKeyword>(row["dice_keyword"]);
    values = ToFloatArray(row["dice_keyword_values"]);
    nameTranslationID = row["dice_keyword_title"];
    descTranslationID = row["dice_keyword_desc"];
}

void ContentEnemies::ParsedEnemy::Parse(const TSVRow& row) {
    enemyID = row["enemy_id"];
    characterID = row["character_id"];
    // The cell holds the rank as a number, not a name, and a cast accepts numbers that no
    // enumerator has. Such a rank becomes `Normal`, so later code meets only declared ones.
    const auto rank = static_cast<EnemyType>(ToInt(row["enemy_boss"]));
    enemyType = IsDeclared(rank) ? rank : EnemyType::Normal;
    portraitBgColor = ToInt(row["enemy_color"]);
    enemyDiceIDs = ParseIntList(row["enemy_die_id"]);
    enemyHealth = ToInt(row["enemy_health"]);
    enemyStamina = ToInt(row["enemy_stamina"]);

    // Statuses and their values are paired by position, with "|" between the entries. Each value
    // entry is split once more, so one status can carry several values.
    const std::vector<std::string> statuses = Split(row["enemy_status"], '|');
    const std::vector<std::string> values = Split(row["enemy_status_value"], '|');
    // The shorter list sets the number of pairs: three statuses with two values give at most two
    // effects, and the third status is dropped.
    for (std::size_t index = 0; index < std::min(statuses.size(), values.size()); ++index) {
        // A blank status is passed over together with its value, so the pairs after it keep their
        // positions.
        if (HasValue(Trim(statuses[index])))
            enemyEffects.push_back({ToEnum<EntityEffectType>(statuses[index]), Split(values[index])});
    }
}

ContentWorld::ParsedEncounter ContentWorld::ParsedEncounter::FromRow(const TSVRow& row) {
    ParsedEncounter encounter;
    encounter.Parse(row);
    return encounter;
}

void ContentWorld::ParsedEncounter::Parse(const TSVRow& row) {
    levelEncounter = ToInt(row["level_encounter"]);
    encounterEnemies = Split(row["encounter_enemies"]);
    passXp = ToInt(row["pass_xp"]);
    diceXp = ToInt(row["encounter_dice_xp"]);
}

ContentWorld::ParsedLevel ContentWorld::ParsedLevel::FromRow(const TSVRow& row) {
    ParsedLevel level;
    level.Parse(row);
    return level;
}

// Fills the level's own fields but not `encounters`, which `ParsedWorld::ParseEncounter` adds once
// the level is in its world.
void ContentWorld::ParsedLevel::Parse(const TSVRow& row) {
    worldID = ToEnum<WorldID>(row["world_id"]);
    levelID = ToInt(row["level_id"]);
    worldLevel = ToInt(row["world_level"]);
    firstReward = row["first_reward"];
    firstRewardAmount = ToInt(row["first_reward_amount"]);
    challengeID = ToEnum<LevelChallengeID>(row["one_challenge_id"]);
    challengeValue = ToInt(row["one_challenge_x"]);
    challengeReward = row["one_reward"];
    challengeRewardAmount = ToInt(row["one_reward_amount"]);
    storyTranslationID = row["story_id"];
    hardIndicator = ToBool(row["label_hard"]);
    energyCost = ToInt(row["energy_cost"]);
}

// Cells for heroes and dice may be empty, and the fields then keep their defaults. The derived
// fields come last, from what was read.
void ContentShop::ParsedSpecialOffer::Parse(const TSVRow& row) {
    id = row["id"];
    duration = ToInt(row["duration"]);
    triggerId = row["trigger"];
    chainId = row["chain"];
    productType = ToEnum<ProductType>(row["type"]);
    addonLabel = row["label"];
    costType = ToEnum<CurrencyType>(row["cost_type"]);
    bundleId = row["bundle_id"];
    iapPrice = ToFloat(row["price"]);
    hardCost = ToInt(row["cost_hard"]);
    soft = ToInt(row["soft_amount"]);
    hard = ToInt(row["hard_amount"]);
    key = ToInt(row["key_amount"]);
    ReadList(row["hero_id"], heroId);
    ReadList(row["hero_tier"], heroTiers);
    ReadList(row["hero_amount"], heroAmounts);
    if (HasValue(row["die_type"]))
        dieType = ToEnum<DieType>(row["die_type"]);
    // Goes through `ParseDieIds` and not `ReadList`, because this cell may hold ranges such as
    // "3-5".
    if (HasValue(row["dice_id"]))
        dieIds = ParseDieIds(row["dice_id"]);
    ReadList(row["die_shards"], dieShards);
    ReadList(row["die_exp"], dieExps);
    // Has to stay after all the reads: it pads `dieShards` to the length of `dieExps`, so one
    // shard count beside three experience values grows to three entries, and it works out
    // `shopVariant`.
    FillDerived();
}

ContentShop::ParsedOfferTrigger ContentShop::ParsedOfferTrigger::Parse(const TSVRow& row) {
    // Designated initializers have to follow the order in which the fields are declared, so
    // reordering the struct means reordering these.
    return {.id = row["id"],
            .value = ToInt(row["value"]),
            .cooldown = ToInt(row["cooldown"]),
            .resetOnPurchase = ToBool(row["reset"])};
}

// Reads no column for `chestLabel` or `extraHeroTiers`, which stay as they were.
void ContentShop::ParsedChest::Parse(const TSVRow& row) {
    chestID = ToInt(row["chest_id"]);
    chestType = ToEnum<ChestType>(row["chest_type"]);
    nameTranslationID = row["name_translation_id"];
    descTranslationID = row["desc_translation_id"];
    chestSpriteID = row["chest_sprite"];
    chest_cooldown = ToInt(row["chest_cooldown"]);
    chest_key_cost = ToInt(row["chest_key_cost"]);
    chest_hard_cost = ToInt(row["chest_hard_cost"]);
    chest_soft_cost = ToInt(row["chest_soft_cost"]);
    // A range needs exactly two numbers, the least and the most. With a single number in the cell
    // `HasSoftReward` is false, and the same goes for the hard reward below.
    ReadList(row["soft_reward"], soft_reward);
    ReadList(row["hard_reward"], hard_reward);
    ReadList(row["die_shard_reward"], die_shards_reward);
    ReadList(row["die_reward_chance"], die_shards_reward_chance);
    die_shards_amount = ToInt(row["die_shard_amount"]);
    ReadList(row["hero_reward"], hero_reward);
    ReadList(row["hero_reward_chance"], hero_reward_chance);
    ReadList(row["hero_tier_reward"], hero_tier_reward);
    ReadList(row["hero_tier_reward_chance"], hero_tier_reward_chance);
    ReadList(row["hero_reward_amount"], hero_reward_amount);
    ReadList(row["hero_reward_amount_chance"], hero_reward_amount_chance);
}

} // namespace Content
