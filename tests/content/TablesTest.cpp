/*
 * Feeds small JSON tables and single text rows to the content and asset classes, then checks what
 * their lookups, prices and texts give back. One fixture helper reads strict JSON and installs the
 * resulting table; another builds a row from column and cell pairs for the row parsers. Tests that
 * depend on remote values set them through FixedRemoteConfig, often after a table is installed, so
 * the order of install, set and lookup is part of what they check. The installed tables are shared
 * state: one test changes another table's constants or edits the installed shop, and expects the
 * results to follow.
 */
#include "content/ContentConstants.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsShop.h"
#include "content/remote/RemoteConfig.h"
#include "support/engine/AppTest.h"
#include "support/rules/FixedRemoteConfig.h"
#include "support/rules/FixtureTexts.h"

namespace Content {
namespace {

using Kestrun::Price;
using testing::ElementsAre;

class TablesTest : public AppTest {
protected:
    // GoogleTest builds a new fixture for each test, so these values are put in place again before
    // each body. The two texts only wrap their arguments in brackets, so an expected string such
    // as "<3|7>" shows exactly which numbers were passed and in what order.
    TablesTest() {
        ContentConstants::Install().invigorateMulti = 4;
        FixtureTexts::Install({{"one", "<{0}>"}, {"two", "<{0}|{1}>"}});
    }

    // Strict reading reports its message through EXPECT, which doesn't stop the test, so after a
    // failed read whatever was filled in is still installed. The result refers to the object
    // returned by T::Install, not to the local table, which has been moved from.
    template <class T>
    static const T& Install(std::string_view json) {
        T table;
        const ReadResult result = FromJson(json, table, ReadMode::Strict);
        EXPECT_TRUE(result) << result.Message();
        return T::Install(std::move(table));
    }

    // Keys and values are kept in two lists with matching positions, the keys behind a shared
    // pointer. Both are filled in the same loop, so cell n always belongs to column n.
    static TSVRow Row(std::initializer_list<std::pair<std::string, std::string>> cells) {
        std::vector<std::string> keys;
        std::vector<std::string> values;
        for (const auto& [key, value] : cells) {
            keys.push_back(key);
            values.push_back(value);
        }
        return {std::make_shared<std::vector<std::string>>(keys), values};
    }
};

TEST_F(TablesTest, DifficultyVariantsReplaceSingleSidesAndFollowTheRemoteValueAtOnce) {
    const auto& dice = Install<ContentDice>(R"({
        "enemiesDice": [{"dieID": 5, "enemyDieSides": [{"dieSideID": "I", "sideStaminaCost": 1},
                                                       {"dieSideID": "II", "sideStaminaCost": 2}]}],
        "enemiesDiceB": [{"dieID": 5, "enemyDieSides": [{"dieSideID": "II", "sideStaminaCost": 9}]}]})");
    // The die is looked up again on each call because the difficulty changes after the table is
    // installed. The JSON sides carry no dieID, so finding 5 on side II shows that it is filled in
    // from the die, for a replaced side too.
    const auto costsAt = [&](const char* difficulty) {
        FixedRemoteConfig::Set(RemoteConfig::EnemiesDifficultyKey, difficulty);
        const auto sides = dice.GetEnemyDie(5)->DieSides();
        EXPECT_EQ(sides.at(1)->dieID, 5);
        return std::pair(sides.at(0)->sideStaminaCost, sides.at(1)->sideStaminaCost);
    };
    // Only "1" brings in the B side, turning (1, 2) into (1, 9). Going on to "2" gives (1, 2)
    // again, so the replacement must not be written into the base sides.
    EXPECT_EQ(costsAt("0"), std::pair(1, 2));
    EXPECT_EQ(costsAt("1"), std::pair(1, 9));
    EXPECT_EQ(costsAt("2"), std::pair(1, 2));
}

TEST_F(TablesTest, DescriptionsGetTheNumbersThatTheirKindShows) {
    // The keyword is initialised by position: kind, values, an empty text, then the description
    // id. Reordering those members would change what this builds.
    const auto keyword = [](DieActionKeyword kind, float value, const char* id) {
        return ContentDice::ParsedActionKeyword{kind, {value}, "", id}.DescTranslation();
    };
    // Blitz shows its multiplier as the percentage above one: (1.25 - 1) * 100 = 25. Keen shows
    // its value as it is.
    EXPECT_EQ(keyword(DieActionKeyword::Blitz, 1.25f, "one"), "<25%>");
    EXPECT_EQ(keyword(DieActionKeyword::Keen, 2.f, "one"), "<2>");
    // Ranged with 0 shows the placeholders [X] and [Y] instead of numbers.
    EXPECT_EQ(keyword(DieActionKeyword::Ranged, 0.f, "two"), "<[X]|[Y]>");
    // An id with no installed text comes back unchanged.
    EXPECT_EQ(keyword(DieActionKeyword::Keen, 2.f, "untranslated"), "untranslated");

    // Stance3 takes its second number from this heroes table and not from the caller, so the
    // arguments (3, 1) give "<3|7>". Without arguments only the first number turns into a
    // placeholder.
    ContentHeroes::Install().heroVizago.redStaminaReduction = 7;
    using Effect = ContentDice::ParsedEntityEffect;
    const Effect stance{.effectID = EntityEffectType::Stance3, .descTranslationID = "two"};
    EXPECT_EQ(stance.DescTranslation(3, 1), "<3|7>");
    EXPECT_EQ(stance.DescTranslation(), "<[X]|7>");
    // Same text and arguments as the stance, but Venom shows both of the caller's numbers.
    const Effect venom{.effectID = EntityEffectType::Venom, .descTranslationID = "two"};
    EXPECT_EQ(venom.DescTranslation(3, 1), "<3|1>");

    // The duration of 6 is combined with the invigorateMulti of 4 set in the constructor. The
    // expected 1 fits a whole-number division, 6 / 4 = 1.5 cut to 1.
    const ContentSpells::ParsedSpell spell{.spellID = SpellID::Invigorate, .duration = 6, .descTranslationID = "one"};
    EXPECT_EQ(spell.DescTranslation(), "<1>");
}

TEST_F(TablesTest, SideIconsAreFoundByFileNameAndMostPairsHaveNone) {
    // The sprite name for Heal has to be installed, since the icon lookup for a lone Heal ends in
    // a file named after it.
    Install<ContentDice>(R"({"actionTypes": [{"type": "Heal", "actionSpriteName": "heal"}]})");
    // The first path has "heal" only as its folder. It must not win over "a/05_heal", so the match
    // has to use the part after the slash.
    const auto& die = Install<AssetsDice>(R"({"sideIcons":
        ["heal/30_no_effect", "a/27_reckless_strike", "a/11_shield_sword", "a/05_heal"]})")
                          .grayDie;
    using enum DieActionType;
    EXPECT_EQ(die.GetSideIconSprite(None, Heal), Sprite("a/05_heal"));
    EXPECT_EQ(die.GetSideIconSprite(Damage, Damage), Sprite("a/27_reckless_strike"));
    EXPECT_EQ(die.GetSideIconSprite(Damage, Shield), Sprite("a/11_shield_sword"));
    // A pair without an icon gives an empty sprite, while Cleanse, which has no entry in the
    // installed action types, throws.
    EXPECT_FALSE(die.GetSideIconSprite(Damage, Heal));
    EXPECT_THROW(die.GetSideIconSprite(Cleanse, None), ContentError);
}

TEST_F(TablesTest, ShopPicturesFallBackOrAreNone) {
    // "golden" is listed before "gold" on purpose: a search that accepted a mere prefix would stop
    // at the wrong picture.
    const auto& art = Install<AssetsShop>(R"({"fallbackSprite": "what", "softPackSprites": ["purse"],
        "chestsSprites": ["c/dice_101_chest_golden_closed", "c/dice_101_chest_gold_closed"]})");
    // With one soft pack sprite the only valid index is 0, so both -1 and 1 get the fallback. A
    // chest without an opened picture gets an empty sprite instead, even though a fallback is set.
    EXPECT_EQ(art.GetSoftPackSprite(-1), Sprite("what"));
    EXPECT_EQ(art.GetSoftPackSprite(1), Sprite("what"));
    EXPECT_EQ(art.GetChestClosedSprite("gold"), Sprite("c/dice_101_chest_gold_closed"));
    EXPECT_FALSE(art.GetChestOpenedSprite("gold"));
}

TEST_F(TablesTest, LevelsAreFoundAcrossWorldsAndAMissingWorldIsNamed) {
    // The worldLevel values run 20 then 12, so the expected last level of 12 is the final list
    // entry and not the highest number. The levels don't name their world; it is filled in from
    // the enclosing one.
    const auto& table = Install<ContentWorld>(R"({"worlds": [{"worldID": "VuvoradozGardens",
        "levels": [{"levelID": 40, "worldLevel": 20}, {"levelID": 41, "worldLevel": 12}]}]})");
    EXPECT_EQ(table.GetLevel(41)->worldID, WorldID::VuvoradozGardens);
    EXPECT_EQ(table.GetLastWorldLevel(WorldID::VuvoradozGardens), 12);
    // An unknown level in a known world gives null, but an unknown world throws with its name in
    // the message.
    EXPECT_EQ(table.GetLevel(WorldID::VuvoradozGardens, 3), nullptr);
    EXPECT_THAT([&] { table.GetLevel(WorldID::VuvoradozCastellum, 1); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("VuvoradozCastellum")));
}

TEST_F(TablesTest, OffersOfAnotherPriceVariantAreNotFound) {
    const auto& shop = Install<ContentShop>(R"({"offers": [{"shop_id": "hard_1", "ab_test": 1}]})");
    // The offer belongs to variant 1 and stays hidden until the remote value says "1". The shop
    // isn't installed again in between, so the variant is compared at lookup time.
    EXPECT_EQ(shop.GetOffer("hard_1"), nullptr);
    FixedRemoteConfig::Set(RemoteConfig::BundlePricesKey, "1");
    EXPECT_NE(shop.GetOffer("hard_1"), nullptr);
}

TEST_F(TablesTest, AChestCostsKeysElseHardOrSoftUntilItIsFree) {
    // Holding exactly the 5 keys asked for is enough. With 4 the price moves to the hard cost of
    // 80.
    const ContentShop::ParsedChest locked{.chest_key_cost = 5, .chest_hard_cost = 80};
    EXPECT_EQ(locked.PriceFor(5, {}), (Price{CurrencyType::Key, 5}));
    EXPECT_EQ(locked.PriceFor(4, {}), (Price{CurrencyType::Hard, 80}));

    // The second argument is the time left: one second still costs 50 soft, zero makes it free.
    // The 9 keys held don't matter, as this chest sets no key cost.
    const ContentShop::ParsedChest timed{.chest_cooldown = 8, .chest_soft_cost = 50};
    EXPECT_EQ(timed.PriceFor(9, TimeSpan::FromSeconds(1)), (Price{CurrencyType::Soft, 50}));
    EXPECT_EQ(timed.PriceFor(9, {}), (Price{CurrencyType::Soft, 0}));
    // A chest with no cost and no cooldown has no price to give, so it throws instead of counting
    // as free.
    EXPECT_THROW(ContentShop::ParsedChest().PriceFor(9, {}), std::invalid_argument);
}

TEST_F(TablesTest, OnlySoundRemoteChestContentsApply) {
    Install<ContentDice>(R"({"heroesDice": [{"dieID": 101}, {"dieID": 102}]})");
    const auto& shop = Install<ContentShop>(
        R"({"chests": [{"chestID": 1}, {"chestID": 2}, {"chestID": 3}, {"chestID": 4}, {"chestID": 5}, {"chestID": 6}]})");
    // The amount goes in without quotes while dice and weights are quoted, so a caller can pass
    // "\"9\"" to produce a string where a number belongs. Doubled braces are fmt's escape for
    // literal ones.
    const auto element = [](int id, const char* dice, const char* weights, const char* amount) {
        return fmt::format(R"({{"chest_id": {}, "chest_label": "new", "die_shard_reward": "{}",
                                "die_reward_chance": "{}", "die_shard_amount": {}}})",
                           id, dice, weights, amount);
    };
    // Each bad element breaks one thing: 7 is not an object, chest 1 has a text amount, chest 2
    // has two dice but one weight, chest 3 a die id that isn't a number, chest 4 nothing but its
    // id, and chest 6 a negative weight. Chest 5 is sound and sits among them, so one bad element
    // must not discard the rest.
    FixedRemoteConfig::Set(RemoteConfig::ChestsContentKey,
                           fmt::format(R"([7, {}, {}, {}, {{"chest_id": 4}}, {}, {}])", element(1, "101", "1", "\"9\""),
                                       element(2, "101;102", "1", "9"), element(3, "101;junk", "1;1", "9"),
                                       element(5, "101;102", "3;1", "9"), element(6, "101", "-1", "9")));
    // This must follow the Set above, as it reads the remote value. It changes the installed table
    // that shop already refers to, so the checks below see the outcome.
    ContentShop::Edit().LoadAndParseRemote();

    for (const auto& chest : shop.chests)
        EXPECT_EQ(chest.HasDieShardReward(), chest.chestID == 5) << chest.chestID;
    EXPECT_THAT(shop.GetChest(5)->die_shards_reward_chance, ElementsAre(3, 1));
    EXPECT_EQ(shop.GetChest(5)->ChestLabelTranslation(), "new");
}

TEST_F(TablesTest, ASideRowReadsBothActionsAndPrefersTheEnemyId) {
    ContentDice::ParsedHeroDieSide side;
    // Both die ids are present and the enemy's 9 wins. The unreadable "x" and "junk" cells don't
    // throw; the target becomes Self.
    side.Parse(Row({{"enemy_die_id", "9"},
                    {"hero_die_id", "1"},
                    {"die_side_id", "4"},
                    {"die_tier", "2"},
                    {"side_action_first", "Heal"},
                    {"side_value_first", "3"},
                    {"side_keywords_first", "Ranged;;"},
                    {"side_action_second", ""},
                    {"side_value_second", "x"},
                    {"side_keywords_second", "Ranged;Penetration"},
                    {"side_target", "junk"},
                    {"side_target_entity", "Enemy"},
                    {"die_side_stamina_cost", "5"}}));
    EXPECT_EQ(std::tuple(side.dieID, side.dieSideID, side.dieTier), std::tuple(9, DieSideID::IV, 2));
    EXPECT_EQ(side.actionFirst.actionValue, 3);
    // An empty action cell means there is no second action, yet Penetration from that action's
    // keyword cell still shows up in SideKeywords below. Ranged stands in both cells but is listed
    // once, and the empty pieces of "Ranged;;" add nothing.
    EXPECT_FALSE(side.HasSecondAction());
    EXPECT_EQ(side.sideTarget, TargetType::Self);
    EXPECT_THAT(side.SideKeywords(), ElementsAre(DieActionKeyword::Ranged, DieActionKeyword::Penetration));
    // A missing column is treated differently from a bad cell: it throws.
    EXPECT_THROW(side.Parse(Row({{"die_side_id", "4"}})), std::out_of_range);
}

TEST_F(TablesTest, TierKeywordAndTriggerRowsReadTheirColumns) {
    ContentDice::ParsedHeroDieTier tier;
    // The "x" in the soft cost column reads as 0 and leaves the other columns intact.
    tier.Parse(Row({{"die_tier", "2"}, {"die_unlock_shards", "30"}, {"die_unlock_soft", "x"}, {"die_tier_xp", "7"}}));
    EXPECT_EQ(std::tuple(tier.dieTier, tier.tierUnlockShards, tier.sideUnlockSoft, tier.sideUnlockXp),
              std::tuple(2, 30, 0, 7));

    ContentDice::ParsedActionKeyword keyword;
    keyword.Parse(Row({{"dice_keyword", "Blitz"},
                       {"dice_keyword_values", "1.5;x"},
                       {"dice_keyword_title", "name"},
                       {"dice_keyword_desc", "one"}}));
    // An unreadable item keeps its place as 0 instead of being dropped. The description uses the
    // first value: (1.5 - 1) * 100 = 50.
    EXPECT_THAT(keyword.values, ElementsAre(1.5f, 0.f));
    EXPECT_EQ(keyword.NameTranslation() + keyword.DescTranslation(), "name<50%>");

    // Only the cell "1" turns the flag on; the word "true" reads as false.
    for (const auto& [cell, resets] : {std::pair{"1", true}, {"true", false}}) {
        const auto trigger = ContentShop::ParsedOfferTrigger::Parse(
            Row({{"id", "defeat"}, {"value", "3"}, {"cooldown", "240"}, {"reset", cell}}));
        EXPECT_EQ(std::tuple(trigger.id, trigger.value, trigger.cooldown, trigger.resetOnPurchase),
                  std::tuple("defeat", 3, 240, resets));
    }
}

TEST_F(TablesTest, LevelAndEncounterRowsBuildAWorld) {
    using World = ContentWorld;
    World::ParsedWorld world;
    // This reference points into world.levels, so adding another level could reallocate the vector
    // and leave it dangling. The level id 41 and the world level 2 differ so that mixing them up
    // would show.
    const auto& level =
        world.levels.emplace_back(World::ParsedLevel::FromRow(Row({{"world_id", "VuvoradozGardens"},
                                                                   {"level_id", "41"},
                                                                   {"world_level", "2"},
                                                                   {"first_reward", "soft"},
                                                                   {"first_reward_amount", "50"},
                                                                   {"one_challenge_id", "WinBelowXTurns"},
                                                                   {"one_challenge_x", "6"},
                                                                   {"one_reward", "spell;3"},
                                                                   {"one_reward_amount", "1"},
                                                                   {"story_id", "tale"},
                                                                   {"label_hard", "1"},
                                                                   {"energy_cost", "4"}})));
    EXPECT_EQ(std::tuple(level.worldID, level.levelID, level.storyTranslationID, level.hardIndicator, level.energyCost),
              std::tuple(WorldID::VuvoradozGardens, 41, "tale", true, 4));
    EXPECT_EQ(std::tuple(level.firstReward, level.firstRewardAmount), std::tuple("soft", 50));
    EXPECT_EQ(std::tuple(level.challengeID, level.challengeValue, level.challengeReward, level.challengeRewardAmount),
              std::tuple(LevelChallengeID::WinBelowXTurns, 6, "spell;3", 1));

    const auto encounter = World::ParsedEncounter::FromRow(Row(
        {{"level_encounter", "1"}, {"encounter_enemies", "rat;;bat"}, {"pass_xp", "5"}, {"encounter_dice_xp", "9"}}));
    // Unlike the keyword lists, the enemy list keeps an empty piece, so "bat" stays in third
    // place.
    EXPECT_THAT(encounter.encounterEnemies, ElementsAre("rat", "", "bat"));
    EXPECT_EQ(std::pair(encounter.passXp, encounter.diceXp), std::pair(5, 9));

    // The 2 is matched against world_level, not level_id 41, and the encounter is added to the
    // level referred to above. No level has world level 3, so the second call throws.
    world.ParseEncounter(2, encounter);
    EXPECT_NE(level.GetEncounter(1), nullptr);
    EXPECT_THROW(world.ParseEncounter(3, encounter), ContentError);
}

TEST_F(TablesTest, AChestRowFillsEachListAndFailsOnABadItem) {
    // Only the dice cell varies, so the good and the failing parse differ in nothing else.
    const auto parse = [](const char* dice) {
        ContentShop::ParsedChest chest;
        chest.Parse(Row({{"chest_id", "7"},
                         {"chest_type", "DieMagic"},
                         {"name_translation_id", "name"},
                         {"desc_translation_id", "desc"},
                         {"chest_sprite", "gold"},
                         {"chest_cooldown", "8"},
                         {"chest_key_cost", "2"},
                         {"chest_hard_cost", "80"},
                         {"chest_soft_cost", "free"},
                         {"soft_reward", "10;20"},
                         {"hard_reward", ""},
                         {"die_shard_reward", dice},
                         {"die_reward_chance", "3;1"},
                         {"die_shard_amount", "12"},
                         {"hero_reward", "1"},
                         {"hero_reward_chance", "2"},
                         {"hero_tier_reward", "3"},
                         {"hero_tier_reward_chance", "4"},
                         {"hero_reward_amount", "5"},
                         {"hero_reward_amount_chance", "6"}}));
        return chest;
    };
    // The soft cost and hard_reward are left at their defaults, which is what the cells "free" and
    // "" must produce. The six hero columns hold 1 to 6, so any swapped pair would show.
    const ContentShop::ParsedChest expected{.chestID = 7,
                                            .chestType = ChestType::DieMagic,
                                            .nameTranslationID = "name",
                                            .descTranslationID = "desc",
                                            .chestSpriteID = "gold",
                                            .chest_cooldown = 8,
                                            .chest_key_cost = 2,
                                            .chest_hard_cost = 80,
                                            .soft_reward = {10, 20},
                                            .die_shards_reward = {101, 102},
                                            .die_shards_reward_chance = {3, 1},
                                            .die_shards_amount = 12,
                                            .hero_reward = {1},
                                            .hero_reward_chance = {2},
                                            .hero_tier_reward = {3},
                                            .hero_tier_reward_chance = {4},
                                            .hero_reward_amount = {5},
                                            .hero_reward_amount_chance = {6}};
    // Comparing the JSON forms checks the written fields in one step, without needing an equality
    // operator on the chest.
    EXPECT_EQ(ToJson(parse("101;102")), ToJson(expected));
    EXPECT_THROW(parse("101;x"), std::invalid_argument);
}

TEST_F(TablesTest, AnEnemyRowPairsStatusesWithValuesAndIsStrictOnlyAboutDice) {
    const auto parse = [](const char* dice) {
        ContentEnemies::ParsedEnemy enemy;
        // Statuses and values are split at "|" and paired by position: " Rabid " takes "2;3", the
        // empty slot takes "4", and Taunt is left without a value. Only Rabid remains, with its
        // spaces trimmed. If the empty slot were dropped before pairing, Taunt would take the 4
        // and there would be two effects.
        enemy.Parse(Row({{"enemy_id", "e"},
                         {"character_id", "c"},
                         {"enemy_boss", "5"},
                         {"enemy_color", ""},
                         {"enemy_die_id", dice},
                         {"enemy_health", "8"},
                         {"enemy_stamina", "2"},
                         {"enemy_status", " Rabid ||Taunt"},
                         {"enemy_status_value", "2;3|4"}}));
        return enemy;
    };
    const auto enemy = parse("1;2");
    EXPECT_EQ(enemy.enemyType, EnemyType::Normal);
    // ASSERT ends the test here on a wrong size, because the next lines index the first element.
    ASSERT_EQ(enemy.enemyEffects.size(), 1U);
    EXPECT_EQ(enemy.enemyEffects[0].effectType, EntityEffectType::Rabid);
    EXPECT_THAT(enemy.enemyEffects[0].effectValues, ElementsAre("2", "3"));
    // An empty dice cell throws, while the empty colour and the boss value "5", read as Normal,
    // are accepted.
    EXPECT_THROW(parse(""), std::invalid_argument);
}

TEST_F(TablesTest, ASpecialOfferRowExpandsRangesPadsShardsAndPicksItsVariant) {
    using Offer = ContentShop::ParsedSpecialOffer;
    Offer offer;
    offer.Parse(Row({{"id", "o"},          {"duration", "60"},       {"trigger", "defeat"},
                     {"chain", ""},        {"type", "Subscription"}, {"label", ""},
                     {"cost_type", "IAP"}, {"bundle_id", "b"},       {"price", "1.5"},
                     {"cost_hard", ""},    {"soft_amount", ""},      {"hard_amount", ""},
                     {"key_amount", ""},   {"hero_id", ""},          {"hero_tier", ""},
                     {"hero_amount", ""},  {"die_type", ""},         {"dice_id", "3-5;9;5-3"},
                     {"die_shards", "10"}, {"die_exp", "1;2;3"}}));
    // "3-5" expands to 3, 4, 5, then comes 9, and the backward range "5-3" adds nothing. The shard
    // list is padded with zeros to three entries, which is not one per die id, as there are four
    // of those.
    EXPECT_THAT(offer.dieIds, ElementsAre(3, 4, 5, 9));
    EXPECT_THAT(offer.dieShards, ElementsAre(10, 0, 0));
    EXPECT_EQ(offer.shopVariant, Offer::DieShardsVariant);

    // The variant is a stored value, so changing the trigger has no effect until FillDerived runs
    // again. The dice and shards are still set, so "monday" takes precedence over them.
    offer.triggerId = "monday";
    offer.FillDerived();
    EXPECT_EQ(offer.shopVariant, Offer::DailyVariant);
    // A range this large must be refused, not expanded, as it would fill a list with over two
    // billion ids.
    EXPECT_THROW(Offer::ParseDieIds("1-2147483647"), std::invalid_argument);
}

} // namespace
} // namespace Content
