/*
 * Builds a small but complete set of content tables in memory and hands them to the application.
 * The constructor takes constants and dice from the helpers below, then fills heroes, enemies,
 * spells, worlds and shop. Rows refer to one another by id, such as a hero to its die or an enemy
 * to its character, so an id has to change on both sides at once. A test edits rows through the
 * lookup methods, and `Install` then passes the tables on, so an edit counts from the next
 * `Install`.
 */
#include "support/rules/FixtureContent.h"

#include "utility/collections/Collections.h"

#include <array>
#include <stdexcept>

using namespace Content;

namespace {

// Ties the die row made in `Dice` to the rat's `enemyDiceIDs` in the constructor. It lies apart
// from the hero dice's ids.
constexpr int RatDieID = 1000;

// Turns the null of a failed search into an exception, so a mistyped id in a test fails at the
// lookup instead of through a null reference.
template <class Row>
Row& Existing(Row* row) {
    if (!row)
        throw std::out_of_range("The fixture content has no such row.");
    return *row;
}

ContentConstants Constants() {
    ContentConstants constants;
    constants.startSoft = 100;
    constants.startHard = 10;
    // Each of these needs a row from `Dice`, which lists the ids it builds.
    constants.startDiceIDs = {1, 103, 301};
    constants.startSpellIDs = {static_cast<int>(SpellID::Heal)};
    constants.focusReq = 3;
    constants.focusBonus = 2;
    constants.bitingShieldMultiplier = 0.5f;
    constants.commonSpellSoftCost = 40;
    constants.rareSpellSoftCost = 80;
    constants.staminaPerDice = 2;
    constants.staminaPerEmptyDice = 1;
    constants.rerolls = 2;
    constants.spellsCommonCap = 3;
    constants.starPassXp = 10;
    constants.stageFow = 2;
    constants.energyMax = 30;
    constants.energyRegen = "600";
    constants.energyShopFree = "5;3600";
    constants.energyShopAd = "10;300;3";
    constants.energyShopHard = "20;4;2";
    constants.dodgeValue = 50;
    constants.markValue = 50;
    constants.moldValue = 50;
    constants.weakValue = 25;
    constants.exhaustedValue = 50;
    constants.slowValue = 1;
    constants.venomMulti = 1;
    constants.invigorateMulti = 1;
    constants.deepBreathValue = 1;
    return constants;
}

// Serves hero and enemy sides alike, since both row types have the fields set here. The face
// number is cast straight to `DieSideID`, so faces count from 1 as the callers do.
template <class Side>
Side DamageSide(int face, int damage, TargetEntityType target) {
    Side side;
    side.dieSideID = static_cast<DieSideID>(face);
    side.sideTarget = TargetType::Single;
    side.sideTargetEntity = target;
    side.actionFirst = {.actionType = DieActionType::Damage, .actionValue = damage};
    side.sideStaminaCost = 1;
    return side;
}

// Holds just the faces that this tier adds or improves, not the whole die. `DieTier(2, 20, {1,
// 3})` gives two sides of 21 and 23 damage, at 200 soft and 60 experience; tier 0 costs nothing.
ContentDice::ParsedHeroDieTier DieTier(int tier, int shards, std::initializer_list<int> faces) {
    ContentDice::ParsedHeroDieTier row{
        .dieTier = tier, .tierUnlockShards = shards, .sideUnlockSoft = 100 * tier, .sideUnlockXp = 30 * tier};
    for (const int face : faces)
        row.dieSides.push_back(
            DamageSide<ContentDice::ParsedHeroDieSide>(face, face + 10 * tier, TargetEntityType::Enemy));
    return row;
}

ContentDice::ParsedHeroDie HeroDieRow(int dieID) {
    ContentDice::ParsedHeroDie die;
    die.dieID = dieID;
    // Integer division takes the type from the hundreds: 1 to 6 give 0, 102 and 103 give 1, and
    // 301 gives 3. A new id must follow this scheme to fit the intended hero slot.
    die.dieType = static_cast<DieType>(dieID / 100);
    die.dieName = fmt::format("Die {}", dieID);
    die.dieNameTranslationID = "die_name";
    die.heroDieTiers = {DieTier(0, 0, {1, 2, 3, 4, 5, 6}), DieTier(1, 10, {1, 4}), DieTier(2, 20, {1, 3}),
                        DieTier(3, 50, {4})};
    return die;
}

// Sorts an effect by the two lists, and whatever is in neither, such as `Taunt`, counts as
// `Unique`. An effect added to the enum therefore becomes `Unique` without any error until it is
// listed here.
EntityEffectPurpose PurposeOf(EntityEffectType effect) {
    using enum EntityEffectType;
    constexpr std::array Buffs{Dodge,   Leech,       Counter,    Armored, SecondWind, Critical,   Momentum,
                               Blessed, Invigorated, BlessedAll, Focused, Protection, DeepBreath, Ossified};
    constexpr std::array Debuffs{Mark, Weak,     Venom,    Mold,     Stun,   Crippled,    Exhausted,
                                 Slow, Shackled, Cornered, Stressed, Sticky, ShortBreath, Dazed};
    if (Contains(Buffs, effect))
        return EntityEffectPurpose::Buff;
    return Contains(Debuffs, effect) ? EntityEffectPurpose::Debuff : EntityEffectPurpose::Unique;
}

ContentDice Dice() {
    ContentDice dice;
    for (const int dieID : {1, 2, 3, 4, 5, 6, 102, 103, 301})
        dice.heroesDice.push_back(HeroDieRow(dieID));

    auto& ratDie = dice.enemiesDice.emplace_back();
    ratDie.dieID = RatDieID;
    for (int face = 1; face <= 6; ++face)
        ratDie.enemyDieSides.push_back(DamageSide<ContentDice::ParsedDieSide>(face, face, TargetEntityType::Hero));

    // Going through the whole enum gives a newly added action, keyword or effect its row without a
    // change here.
    for (const auto action : EnumValues<DieActionType>)
        dice.actionTypes.push_back({.type = action, .descTranslationID = EnumName(action)});
    for (const auto keyword : EnumValues<DieActionKeyword>)
        dice.actionKeywords.push_back({.keyword = keyword, .values = {2.f}, .nameTranslationID = EnumName(keyword)});
    for (const auto effect : EnumValues<EntityEffectType>)
        dice.entityEffects.push_back(
            {.effectID = effect, .effectPurpose = PurposeOf(effect), .nameTranslationID = EnumName(effect)});
    return dice;
}

// The hero's die id is the numeric value of `HeroID`, so each hero needs a die row with that same
// number.
ContentHeroes::ParsedHero HeroRow(HeroID heroID) {
    ContentHeroes::ParsedHero hero{
        .heroID = heroID,
        .heroDieID = static_cast<int>(heroID),
        .heroSlots = {{{DieType::Hero}}, {{DieType::Type_1}}, {{DieType::Type_3}}},
        .passiveTranslationID = "passive_name",
        .passiveDescTranslationID = "passive_desc",
    };
    for (int tier = 1; tier <= 5; ++tier) {
        // Tier 3, for example, costs 2 copies of card tier 1 and 30 soft, and gives 30 health and
        // the passive values 3 and 30. From tier 4 the card tier rises to 2 and the copies drop to
        // 1.
        hero.heroTiers.push_back({.tierID = tier,
                                  .duplicateTier = tier <= 3 ? 1 : 2,
                                  .duplicateCost = tier == 2 || tier == 3 ? 2 : 1,
                                  .softCost = 10 * tier,
                                  .heroHealth = 15 + 5 * tier,
                                  .heroPassive = {tier, 10 * tier},
                                  .heroStamina = 6,
                                  .heroMana = 2});
    }
    return hero;
}

} // namespace

FixtureContent::FixtureContent() : constants(Constants()), dice(Dice()) {
    for (const HeroID heroID : EnumValues<HeroID>) {
        if (heroID == HeroID::None)
            continue;
        heroes.heroes.push_back(HeroRow(heroID));
        const std::string name = EnumName(heroID);
        // One string serves as id, name and translation id, so a test can expect the enum's own
        // name.
        world.characters.push_back({.characterID = name, .characterName = name, .nameTranslationID = name});
    }
    heroes.heroCards = {{1, 0}, {2, 5}, {3, 5}};
    heroes.heroVizago = {.yellowRerollCost = 1, .redStaminaReduction = 1, .greenStaminaCost = 1};

    // The character id must match the row added just below, and the die id the one made in `Dice`.
    enemies.enemies = {
        {.enemyID = "rat", .characterID = "rat", .enemyDiceIDs = {RatDieID}, .enemyHealth = 10, .enemyStamina = 4}};
    world.characters.push_back({.characterID = "rat", .characterName = "Rat", .characterType = CharacterType::Enemy});

    for (const SpellID spellID : EnumValues<SpellID>) {
        if (spellID != SpellID::None)
            spells.spells.push_back({.spellID = spellID,
                                     .value = 30,
                                     .duration = 2,
                                     .premium = spellID == SpellID::Blessing,
                                     .nameTranslationID = EnumName(spellID),
                                     .descTranslationID = "spell_desc"});
    }

    // The worlds must exist before the loop below, because `AddLevel` looks them up by position.
    world.worlds = {{.worldID = WorldID::VuvoradozCastellum},
                    {.worldID = WorldID::VuvoradozGardens, .requiredStars = 2}};
    for (const int worldID : {0, 0, 0, 1, 1})
        AddLevel(worldID);

    shop.consumables = {{.consumable_name = "Boost", .consumable_value = 50, .consumable_duration = 2}};
    shop.offers = {{.shop_id = "xp_boost", .currency_type = CurrencyType::Hard, .cost_money = 5, .xp_boost_id = "0"}};
}

// Passes the tables as const, so the fixture keeps its own and can be installed again for another
// start within the same test.
void FixtureContent::Install() const {
    ContentConstants::Install(constants);
    ContentDice::Install(dice);
    ContentHeroes::Install(heroes);
    ContentEnemies::Install(enemies);
    ContentSpells::Install(spells);
    ContentWorld::Install(world);
    ContentShop::Install(shop);
}

// Gives the fixture's own row, not the installed one, so changes through this reference wait for
// the next `Install`. The lookups below work the same way.
ContentDice::ParsedHeroDie& FixtureContent::HeroDie(int dieID) {
    return Existing(FindBy(dice.heroesDice, &ContentDice::ParsedHeroDie::dieID, dieID));
}

ContentHeroes::ParsedHero& FixtureContent::Hero(HeroID heroID) {
    return Existing(FindBy(heroes.heroes, &ContentHeroes::ParsedHero::heroID, heroID));
}

ContentEnemies::ParsedEnemy& FixtureContent::Enemy(std::string_view enemyID) {
    return Existing(FindBy(enemies.enemies, &ContentEnemies::ParsedEnemy::enemyID, enemyID));
}

ContentSpells::ParsedSpell& FixtureContent::Spell(SpellID spellID) {
    return Existing(FindBy(spells.spells, &ContentSpells::ParsedSpell::spellID, spellID));
}

ContentWorld::ParsedLevel& FixtureContent::Level(int worldID, int worldLevel) {
    // The world is a position in the list, from 0, while the level counts from 1, so level 1 is
    // index 0. `at` throws when either is out of range.
    return world.worlds.at(worldID).levels.at(worldLevel - 1);
}

ContentWorld::ParsedLevel& FixtureContent::AddLevel(int worldID) {
    auto& owner = world.worlds.at(worldID);
    // Counted before the append, so the new level comes next in line. The second level of world 1
    // gets id 100 * 1 + 2 = 102, and ids stay distinct while a world has at most 100 levels.
    const int worldLevel = owner.NumberOfLevels() + 1;
    owner.levels.push_back(
        {.worldID = owner.worldID,
         .levelID = 100 * worldID + worldLevel,
         .worldLevel = worldLevel,
         .encounters = {{.levelEncounter = 1, .encounterEnemies = {"rat"}, .passXp = 4, .diceXp = 8}},
         .firstReward = "soft",
         .firstRewardAmount = 50,
         .challengeReward = "key",
         .challengeRewardAmount = 1,
         .energyCost = 5});
    return owner.levels.back();
}
