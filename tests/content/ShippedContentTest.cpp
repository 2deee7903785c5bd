// The rules that the shipped tables must keep for the tutorials, the battle and the shop to work. They leave the
// numbers free, so that balancing does not break them.

#include "content/ContentConstants.h"
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsShop.h"
#include "localization/LocalizationManager.h"
#include "support/engine/AppTest.h"

#include <cmath>
#include <map>
#include <numeric>
#include <ranges>
#include <set>

namespace Content {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

using Action = DieActionType;
using Effect = EntityEffectType;
using Enemy = ContentEnemies::ParsedEnemy;
using Keyword = DieActionKeyword;
using Level = ContentWorld::ParsedLevel;
using Side = ContentDice::ParsedDieSide;
using enum DieSideID;

constexpr WorldID FirstWorld = WorldID::VuvoradozCastellum;
/// The hero tier at which the upgrade tutorial leaves the first hero.
constexpr int TutorialHeroTier = 5;

bool Has(const auto& values, const auto& value) {
    return std::ranges::find(values, value) != std::ranges::end(values);
}

bool Mentions(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Always two entries: a side with a single action has None in second place, which the ElementsAre
// checks below count on.
std::vector<Action> ActionsOf(const Side& side) {
    return {side.actionFirst.actionType, side.actionSecond.actionType};
}

std::string NameOf(const Side& side) {
    return fmt::format("die {}, side {}", side.dieID, side.dieSideID);
}

/// The real tables, with ways to walk them.
class ShippedContent : public AppTest {
protected:
    const ContentConstants& constants = ContentConstants::Instance();
    const ContentDice& dice = ContentDice::Instance();
    const ContentEnemies& enemies = ContentEnemies::Instance();
    const ContentHeroes& heroes = ContentHeroes::Instance();
    const ContentShop& shop = ContentShop::Instance();
    const ContentSpells& spells = ContentSpells::Instance();
    const ContentWorld& campaign = ContentWorld::Instance();
    // Initialised from heroes, so it must be declared after it. The first row is taken for the
    // starting hero; TheFirstHeroCanEquipAndPayForTheScriptedMoves checks that it really is
    // sir_ralf.
    const ContentHeroes::ParsedHero& ralf = heroes.heroes.at(0);

    // A lazy view in campaign order, world after world. It reads the table in place and copies no
    // level.
    auto Levels() const {
        return campaign.worlds | std::views::transform(&ContentWorld::ParsedWorld::levels) | std::views::join;
    }

    // Joins a second time, so an encounter no longer tells which level it came from.
    auto Encounters() const { return Levels() | std::views::transform(&Level::encounters) | std::views::join; }

    // The base list comes first. SidesOf(enemy) keeps this order, and the tutorial tests take its
    // first sides for those of the base difficulty.
    auto Difficulties() const { return std::array{&dice.enemiesDice, &dice.enemiesDiceA, &dice.enemiesDiceB}; }

    /// Its sides of every tier, the lowest tier first.
    std::vector<Side> SidesOf(int heroDieID) const {
        // Three tiers of six sides give 18 entries in which each face comes up three times.
        // NoUpgradeRepeatsTheSideThatItReplaces needs the lower tier to come before the higher
        // one.
        std::vector<Side> sides;
        for (const auto& tier : dice.GetHeroDie(heroDieID)->heroDieTiers)
            sides.insert(sides.end(), tier.dieSides.begin(), tier.dieSides.end());
        return sides;
    }

    /// Its sides at every difficulty.
    std::vector<Side> SidesOf(const Enemy& enemy) const {
        // The difficulty is the outer loop: an enemy with one die of six sides gets entries 0 to 5
        // from the base list, 6 to 11 from the second and 12 to 17 from the third. With several
        // dice, those of one difficulty follow the order of the dice table, not that of
        // enemyDiceIDs.
        std::vector<Side> sides;
        for (const auto* list : Difficulties())
            for (const auto& die : *list)
                if (Has(enemy.enemyDiceIDs, die.dieID))
                    sides.insert(sides.end(), die.enemyDieSides.begin(), die.enemyDieSides.end());
        return sides;
    }

    std::vector<Side> AllSides() const {
        // Every hero die counts, but of the enemies only those that the campaign can bring into a
        // fight. Enemies that share a die add its sides more than once, which does no harm to
        // checks made side by side.
        std::vector<Side> sides;
        for (const auto& die : dice.heroesDice)
            std::ranges::copy(SidesOf(die.dieID), std::back_inserter(sides));
        for (const Enemy* enemy : EnemiesMet())
            std::ranges::copy(SidesOf(*enemy), std::back_inserter(sides));
        return sides;
    }

    const Side& BaseSide(int dieID, DieSideID face) const {
        // Tier 0 is the lowest. The die, the tier and the face must all exist, since each lookup
        // is followed without a check.
        return *dice.GetHeroDie(dieID)->GetDieTier(0)->GetDieSide(face);
    }

    /// The enemy that a passive of the kind brings into the fight, or null.
    const Enemy* Successor(const Enemy& enemy, Effect kind) const {
        // Finds the first passive of the kind. The first of its effect values is the ID of the
        // enemy to come, as with the ghost of a cursed ghoul.
        const auto passive =
            std::ranges::find(enemy.enemyEffects, kind, &ContentEnemies::ParsedEnemyEffect::effectType);
        return passive != enemy.enemyEffects.end() ? enemies.GetEnemy(passive->effectValues.at(0)) : nullptr;
    }

    /// Those of the encounters, and those that they turn into.
    std::vector<const Enemy*> EnemiesMet() const {
        // The list is both result and queue: the encounters fill it, then each enemy in it is
        // asked for its successors, which join at the end and are asked in turn.
        std::vector<const Enemy*> met;
        // Drops null, which stands for no successor, and enemies already listed. The second rule
        // also ends the walk when two enemies turn into each other.
        const auto meet = [&met](const Enemy* enemy) {
            if (enemy && !Has(met, enemy))
                met.push_back(enemy);
        };
        for (const auto& encounter : Encounters())
            for (const auto& id : encounter.encounterEnemies)
                meet(enemies.GetEnemy(id));
        // NOLINTNEXTLINE(modernize-loop-convert): by index, since meeting a successor adds to the list
        for (std::size_t i = 0; i < met.size(); ++i)
            for (const Effect kind : {Effect::Cursed, Effect::Weed, Effect::SpawnWeed})
                meet(Successor(*met[i], kind));
        return met;
    }

    const Enemy& TutorialEnemy(int level) const {
        // The first enemy of the level's first encounter.
        // TutorialLevelsAreFreeAndHoldOnePlainEnemy checks that there is no other.
        return *enemies.GetEnemy(campaign.GetLevelEncounters(FirstWorld, level).at(0).encounterEnemies.at(0));
    }

    int ShieldStrike(int shield) const {
        // Rounds up: with a multiplier of 0.5, a shield of 5 strikes for 3.
        return static_cast<int>(std::ceil(constants.bitingShieldMultiplier * static_cast<float>(shield)));
    }

    /// The highest value of an action on a die, up to a tier.
    int BestValue(int dieID, Action type, int upToTier) const {
        // The tier is an index and is included, so 2 looks at tiers 0, 1 and 2. Second actions are
        // not looked at, and a die without the action gives 0.
        int best = 0;
        for (const auto& tier : dice.GetHeroDie(dieID)->heroDieTiers | std::views::take(upToTier + 1))
            for (const auto& side : tier.dieSides)
                if (side.actionFirst.actionType == type)
                    best = std::max(best, side.actionFirst.actionValue);
        return best;
    }

    std::vector<ContentShop::ParsedChest> ChestsOf(ChestType type) const {
        // Works on a copy, as the table must stay whole. Erasing keeps the order, so an index into
        // the result follows the table's order of that type.
        auto chests = shop.chests;
        std::erase_if(chests, [type](const auto& chest) { return chest.chestType != type; });
        return chests;
    }
};

// What the tutorials' scripts rely on

TEST_F(ShippedContent, ScriptedSidesKeepTheirRoleAtEveryTier) {
    struct Role {
        int dieID;
        DieSideID face;
        Action action;
    };
    const Role roles[] = {
        {1, I, Action::Damage},          {1, V, Action::Shield},  {103, I, Action::Damage},
        {103, III, Action::Damage},      {103, VI, Action::None}, {102, II, Action::Shield},
        {102, IV, Action::ShieldDamage}, {102, VI, Action::None}, {301, I, Action::Damage},
        {301, V, Action::Heal},
    };
    for (const Role& role : roles) {
        // The lowest tier sets the target and the highest cost; the higher tiers are measured
        // against it.
        const Side& base = BaseSide(role.dieID, role.face);
        SCOPED_TRACE(NameOf(base));
        EXPECT_FALSE(base.HasSecondAction());
        for (const Side& side : SidesOf(role.dieID)) {
            if (side.dieSideID != role.face)
                continue;
            EXPECT_EQ(side.actionFirst.actionType, role.action);
            EXPECT_EQ(side.sideTarget, base.sideTarget);
            // An upgrade may make a side cheaper but not dearer. That lets the stamina test below
            // reckon with base costs for upgraded dice too.
            EXPECT_LE(side.sideStaminaCost, base.sideStaminaCost);
            EXPECT_THAT(side.SideKeywords(), IsEmpty());
        }
    }
}

TEST_F(ShippedContent, TheFirstDiceCannotDenyTheEnemyItsShieldOrActForEver) {
    const Action denials[] = {Action::UntapDice,    Action::DebuffStun, Action::DebuffShackle,
                              Action::DrainStamina, Action::DebuffMold, Action::DebuffDazed};
    // Two of the dice that the player starts with. All their tiers are searched, so an upgrade
    // cannot bring in a forbidden action either.
    for (const int dieID : {1, 103})
        for (const Side& side : SidesOf(dieID)) {
            EXPECT_THAT(ActionsOf(side), Each(Not(AnyOfArray(denials)))) << NameOf(side);
            EXPECT_THAT(side.SideKeywords(), Not(Contains(Keyword::Flurry))) << NameOf(side);
        }
}

TEST_F(ShippedContent, TheTutorialChestsPayForTheUpgradeLessons) {
    constexpr int ChestShards = 38;
    const auto& die = *dice.GetHeroDie(1);
    // The shards must pay for tier 2 but not for tier 3 as well: if tier 2 cost 30, 8 would be
    // left and tier 3 would have to cost at least 9.
    const int forgePrice = die.GetDieTier(2)->tierUnlockShards;
    EXPECT_LE(forgePrice, ChestShards);
    EXPECT_GT(die.GetDieTier(3)->tierUnlockShards, ChestShards - forgePrice);
    EXPECT_TRUE(die.GetDieTier(1)->GetDieSide(I) && die.GetDieTier(2)->GetDieSide(I));

    // Adds up the cards for hero tiers 2 to 5 by card tier. ElementsAre allows exactly two keys,
    // so a step that asked for cards of a third tier would fail, as would a second card of tier 2.
    std::map<int, int> cards;
    for (int tier = 2; tier <= TutorialHeroTier; ++tier)
        cards[ralf.GetHeroTier(tier)->duplicateTier] += ralf.GetHeroTier(tier)->duplicateCost;
    EXPECT_THAT(cards, ElementsAre(testing::Pair(1, Le(6)), testing::Pair(2, 1)));

    const auto chests = ChestsOf(ChestType::HeroCards);
    // Stops the test here if the count is off, since the lines below index the list.
    ASSERT_THAT(chests, SizeIs(3));
    EXPECT_THAT(chests[1].chest_key_cost, AnyOf(1, 2));
    EXPECT_FALSE(chests[1].HasDieShardReward());
    EXPECT_THAT(chests[2].chest_key_cost, AllOf(Ge(1), Le(5)));
}

TEST_F(ShippedContent, TheFirstHeroCanEquipAndPayForTheScriptedMoves) {
    EXPECT_EQ(ralf.heroID, HeroID::sir_ralf);
    EXPECT_EQ(ralf.heroDieID, 1);
    EXPECT_THAT(constants.startDiceIDs, ElementsAre(1, 103, 301));
    EXPECT_GE(constants.rerolls, 1);
    // Slot 1 must accept both 102 and 103, so that either can take the other's place, and slot 2
    // must accept 301.
    for (const auto& [slot, dieID] : {std::pair{1U, 102}, {1U, 103}, {2U, 301}})
        EXPECT_THAT(ralf.heroSlots.at(slot).diceTypes, Contains(dice.GetHeroDie(dieID)->dieType));

    const auto cost = [this](int dieID, DieSideID face) { return BaseSide(dieID, face).sideStaminaCost; };
    const int combo = cost(1, V) + cost(102, IV);
    for (const auto& tier : ralf.heroTiers) {
        const int left = tier.heroStamina - cost(1, I) - cost(102, II);
        EXPECT_GE(left, 0);
        EXPECT_GE(std::min(tier.heroStamina, left + constants.staminaPerDice), combo);
    }
    // The stamina lesson says that the third die cannot be paid for.
    EXPECT_LT(ralf.GetHeroTier(TutorialHeroTier)->heroStamina - combo, std::min(cost(301, I), cost(301, V)));
}

TEST_F(ShippedContent, TutorialLevelsAreFreeAndHoldOnePlainEnemy) {
    for (const int level : {1, 2, 3, 4})
        EXPECT_EQ(campaign.GetLevel(FirstWorld, level)->energyCost, 0);
    // The stage must lie beyond level 5, the last of the levels checked below.
    EXPECT_GT(campaign.GetLevel(constants.raterTriggerStageID)->worldLevel, 5);

    for (const int level : {1, 2, 3, 5}) {
        SCOPED_TRACE(level);
        const auto& encounters = campaign.GetLevelEncounters(FirstWorld, level);
        ASSERT_THAT(encounters, SizeIs(1));
        EXPECT_THAT(encounters[0].encounterEnemies, SizeIs(1));

        const Enemy& enemy = TutorialEnemy(level);
        EXPECT_THAT(enemy.enemyEffects, IsEmpty());
        ASSERT_THAT(enemy.enemyDiceIDs, SizeIs(1));
        const auto sides = SidesOf(enemy);
        // The enemy must be able to pay for its first two sides together, not just for each alone.
        // Both are taken from the base difficulty.
        EXPECT_GE(enemy.enemyStamina, sides[0].sideStaminaCost + sides[1].sideStaminaCost);
        EXPECT_EQ(sides[1].actionFirst.actionType, Action::Damage);
        // Compares each face with the same face of the base difficulty: entry 13 is face 1 of the
        // third list, and 13 % 6 = 1. The stride of six holds because the enemy has just one die.
        for (std::size_t i = 6; i < sides.size(); ++i)
            EXPECT_EQ(sides[i].actionFirst.actionValue, sides[i % 6].actionFirst.actionValue)
                << "at another difficulty";
    }
}

TEST_F(ShippedContent, TheFirstEnemyLivesExactlyAsLongAsTheScriptsNeed) {
    const auto value = [this](int dieID, DieSideID face) { return BaseSide(dieID, face).actionFirst.actionValue; };
    const Enemy& enemy = TutorialEnemy(1);
    // A copy, since the vector that SidesOf returns is gone after this line and a reference into
    // it would dangle.
    const Side opening = SidesOf(enemy).at(0);
    const auto& hero = *ralf.GetHeroTier(1);

    EXPECT_THAT(ActionsOf(opening), ElementsAre(Action::Damage, Action::Shield));
    EXPECT_THAT(opening.actionSecond.actionKeywords, ElementsAre(Keyword::Self));
    // The hero's first passive value is counted as shield. The opening attack must get past it but
    // may not kill the hero, so a shield of 2 and a health of 10 allow 3 to 9.
    EXPECT_GT(opening.actionFirst.actionValue, hero.heroPassive.at(0));
    EXPECT_LT(opening.actionFirst.actionValue, hero.heroHealth);
    // No single attack of the script may end the fight, yet an attack and a shield strike together
    // must. With attacks of 3 and 4 and a strike of 5, the health has to lie between 5 and 9.
    EXPECT_GT(enemy.enemyHealth, std::max(value(103, III), value(1, I)));
    EXPECT_LE(enemy.enemyHealth, value(1, I) + ShieldStrike(hero.heroPassive.at(0) + value(1, V)));
    // The other way to win is three attacks, and these must also break the shield that the enemy's
    // opening side raises.
    EXPECT_LE(enemy.enemyHealth + opening.actionSecond.actionValue, value(103, III) + value(1, I) + value(103, I));
}

TEST_F(ShippedContent, TheLaterTutorialEnemiesSurviveTheFirstTurnAndRaiseAShield) {
    // The most that the earlier lessons can have forged.
    const int bestAttacks = BestValue(1, Action::Damage, 2) + BestValue(103, Action::Damage, 1);
    const int bestShield = ralf.GetHeroTier(TutorialHeroTier)->heroPassive.at(0) + BestValue(1, Action::Shield, 2);
    for (const int level : {2, 3, 5}) {
        const Enemy& enemy = TutorialEnemy(level);
        const Side opening = SidesOf(enemy).at(0);
        // Attacks and shield strike are weighed apart, not added: with 12 from the attacks and 9
        // from the strike, 13 health is enough.
        EXPECT_GT(enemy.enemyHealth, std::max(bestAttacks, ShieldStrike(bestShield))) << enemy.enemyID;
        // The shield has to be the only action of the opening side, and the next check has the
        // enemy raise it on itself.
        EXPECT_THAT(ActionsOf(opening), ElementsAre(Action::Shield, Action::None)) << enemy.enemyID;
        EXPECT_EQ(opening.sideTarget, TargetType::Self) << enemy.enemyID;
    }
}

// What the battle relies on

TEST_F(ShippedContent, EverySideCanBeAimedAndPlayed) {
    for (const Side& side : AllSides()) {
        SCOPED_TRACE(NameOf(side));
        const auto keywords = side.SideKeywords();
        const auto actions = ActionsOf(side);
        // Holds both ways: an empty side names no target, and a side that does something must name
        // both a target and the kind of entity.
        EXPECT_EQ(side.IsEmpty(), side.sideTarget == TargetType::None);
        EXPECT_EQ(side.IsEmpty(), side.sideTargetEntity == TargetEntityType::None);
        EXPECT_NE(side.sideTarget, TargetType::Multi);
        EXPECT_NE(side.sideTargetEntity, TargetEntityType::Any);
        // An equivalence as well: these two actions have to aim at a die, and a side that aims at
        // a die must hold one of them.
        EXPECT_EQ(Has(actions, Action::UntapDice) || Has(actions, Action::DebuffShackle),
                  side.sideTargetEntity == TargetEntityType::HeroDie ||
                      side.sideTargetEntity == TargetEntityType::EnemyDie);
        if (Has(actions, Action::Transfusion) || Has(actions, Action::Exert))
            EXPECT_EQ(side.sideTarget, TargetType::Self);
        if (Has(actions, Action::BuffMomentum))
            EXPECT_NE(side.sideTarget, TargetType::Self);
        if (Has(keywords, Keyword::Flurry)) {
            EXPECT_GE(side.sideStaminaCost, 1);
            EXPECT_THAT(keywords, Each(Not(AnyOf(Keyword::Keen, Keyword::Momentum))));
        }
        // Stacking works the amount out again from whole turns, so a remainder would be lost.
        for (const auto& action : {side.actionFirst, side.actionSecond}) {
            // With a venomMulti of 3, for instance, an amount of 6 passes and 7 fails.
            if (action.actionType == Action::DebuffVenom)
                EXPECT_EQ(action.actionValue % constants.venomMulti, 0);
            if (action.actionType == Action::BuffInvigorated)
                EXPECT_EQ(action.actionValue % constants.invigorateMulti, 0);
        }
    }
}

TEST_F(ShippedContent, EnemiesCanPayForTheirSidesAndAttackOnlyTheHero) {
    // Walks the whole enemy table, including enemies that no encounter uses, at every difficulty.
    for (const Enemy& enemy : enemies.enemies)
        for (const Side& side : SidesOf(enemy)) {
            SCOPED_TRACE(NameOf(side));
            // Asks that each side can be paid for from full stamina, not that several can be
            // played in one turn.
            EXPECT_LE(side.sideStaminaCost, enemy.enemyStamina);
            EXPECT_THAT(side.SideKeywords(), Not(Contains(Keyword::Penetration)));
            if (side.sideTargetEntity == TargetEntityType::Hero)
                EXPECT_EQ(side.sideTarget, TargetType::Single);
            if (!Has(ActionsOf(side), Action::Damage))
                continue;
            // Damage must come first; a side with damage in second place alone fails here.
            EXPECT_EQ(side.actionFirst.actionType, Action::Damage);
            EXPECT_EQ(side.sideTargetEntity, TargetEntityType::Hero);
        }
}

TEST_F(ShippedContent, EveryRowOfEnemiesFitsTheScreenAfterSplitting) {
    constexpr int RowWidth = 4;
    for (const auto& encounter : Encounters()) {
        int width = 0;
        for (const auto& id : encounter.encounterEnemies) {
            const Enemy& enemy = *enemies.GetEnemy(id);
            const Enemy* half = Successor(enemy, Effect::SpawnWeed);
            // An enemy takes two places if it is not of the normal type or if it splits. One that
            // splits next to two normal ones makes 2 + 1 + 1 = 4, which still fits.
            width += enemy.enemyType != EnemyType::Normal || half ? 2 : 1;
            // If a half could split again, the two places counted for the whole would not be
            // enough.
            if (half)
                EXPECT_FALSE(Successor(*half, Effect::SpawnWeed)) << id;
            // Doubling the new enemy's health avoids a rounded division: an enemy of 15 needs a
            // successor of at least 8, as 2 * 7 = 14 falls short.
            if (const Enemy* grown = Successor(enemy, Effect::Weed))
                EXPECT_GE(2 * grown->enemyHealth, enemy.enemyHealth) << id;
        }
        EXPECT_LE(width, RowWidth) << testing::PrintToString(encounter.encounterEnemies);
    }
}

TEST_F(ShippedContent, OnlyTheDuelistsDieHasStancesAndTheyComeFirstInOrder) {
    const int masks = heroes.GetHero(HeroID::vizago)->heroDieID;
    // The stance that each of the first four faces must hold on this die.
    const std::map<DieSideID, Action> stances{
        {I, Action::Stance1}, {II, Action::Stance2}, {III, Action::Stance3}, {IV, Action::Stance4}};
    for (const Side& side : AllSides()) {
        if (side.dieID == masks && stances.contains(side.dieSideID))
            EXPECT_THAT(ActionsOf(side), ElementsAre(stances.at(side.dieSideID), Action::None)) << NameOf(side);
        else
            EXPECT_THAT(ActionsOf(side), Each(Not(AllOf(Ge(Action::Stance1), Le(Action::Stance4))))) << NameOf(side);
    }
}

// The campaign as a whole

TEST_F(ShippedContent, TheCampaignUsesEveryRule) {
    // The sets start with the values that are excused from being used, so that the superset checks
    // pass without them.
    std::set<Action> actions{Action::empty_enum_1};
    std::set<Keyword> keywords{Keyword::ShieldDamage}; // It has no rule.
    for (const Side& side : AllSides()) {
        std::ranges::copy(ActionsOf(side), std::inserter(actions, actions.end()));
        std::ranges::copy(side.SideKeywords(), std::inserter(keywords, keywords.end()));
    }
    EXPECT_THAT(actions, testing::IsSupersetOf(EnumValues<Action>));
    EXPECT_THAT(keywords, testing::IsSupersetOf(EnumValues<Keyword>));

    std::set<LevelChallengeID> challenges;
    for (const Level& level : Levels())
        challenges.insert(level.challengeID);
    EXPECT_THAT(challenges, testing::IsSupersetOf(EnumValues<LevelChallengeID>));

    const auto met = EnemiesMet();
    // The list holds no enemy twice and draws from this table alone, so equal sizes mean that
    // every enemy can be met.
    EXPECT_THAT(met, SizeIs(enemies.enemies.size()));
    std::set<Effect> passives;
    for (const Enemy* enemy : met)
        for (const auto& passive : enemy->enemyEffects)
            passives.insert(passive.effectType);
    using enum Effect;
    // An exact list, in any order: a passive added to or dropped from the campaign has to be
    // changed here as well.
    EXPECT_THAT(passives, testing::UnorderedElementsAre(Taunt, MagicBarrier, Cursed, Weed, Drunk, Coward, ToxicBlast,
                                                        Thorny, Rabid, Heavy, Hybrid, Blooming, SpawnWeed));
    // Otherwise Silence would strip them.
    for (const Effect passive : passives)
        EXPECT_EQ(dice.GetEntityEffect(passive)->effectPurpose, EntityEffectPurpose::Unique);
}

TEST_F(ShippedContent, EveryHeroAndDieCanBeEarnedAndEquipped) {
    std::set<int> chestDice;
    std::set<int> chestHeroes;
    // Promo chests are left out, so every hero and die must come from one of the other chests.
    for (const auto& chest : shop.chests) {
        if (chest.chestType == ChestType::Promo)
            continue;
        chestDice.insert(chest.die_shards_reward.begin(), chest.die_shards_reward.end());
        chestHeroes.insert(chest.hero_reward.begin(), chest.hero_reward.end());
    }
    std::set<DieType> slotTypes;
    for (const auto& hero : heroes.heroes) {
        SCOPED_TRACE(hero.CharacterID());
        EXPECT_THAT(chestHeroes, Contains(static_cast<int>(hero.heroID)));
        // The first hero's number of tiers is the measure for all.
        EXPECT_THAT(hero.heroTiers, SizeIs(ralf.heroTiers.size()));
        // Each kind of card must be of use to each hero, or drawing it would give nothing to spend
        // it on.
        for (const auto& card : heroes.heroCards)
            EXPECT_THAT(hero.GetDuplicateTiers(card.cardTier), Not(IsEmpty()));
        // A die that fitted both slots would always land in the first.
        EXPECT_THAT(hero.heroSlots.at(1).diceTypes, Each(Not(AnyOfArray(hero.heroSlots.at(2).diceTypes))));
        // Runs over all slots, the first included, which the check above leaves out. The types are
        // gathered over all heroes, so a die needs a slot with one of them, not with each.
        for (const auto& slot : hero.heroSlots) {
            EXPECT_THAT(slot.diceTypes, SizeIs(AnyOf(1U, 2U)));
            slotTypes.insert(slot.diceTypes.begin(), slot.diceTypes.end());
        }
    }
    for (const auto& die : dice.heroesDice) {
        EXPECT_THAT(chestDice, Contains(die.dieID));
        EXPECT_THAT(slotTypes, Contains(die.dieType));
    }
}

TEST_F(ShippedContent, NoUpgradeRepeatsTheSideThatItReplaces) {
    // What counts as a difference between two tiers. The kind of entity aimed at is not part of
    // it, so a change in that alone counts as a repeat.
    const auto summary = [](const Side& side) {
        return std::tuple(ActionsOf(side), side.actionFirst.actionValue, side.actionSecond.actionValue,
                          side.SideKeywords(), side.sideTarget, side.sideStaminaCost);
    };
    for (const auto& die : dice.heroesDice) {
        // Holds the latest side seen for each face. A side is therefore compared with the tier
        // just below it, and may return to what it was two tiers earlier.
        std::map<DieSideID, Side> held;
        for (const Side& side : SidesOf(die.dieID)) {
            if (held.contains(side.dieSideID))
                EXPECT_NE(summary(held.at(side.dieSideID)), summary(side)) << NameOf(side);
            held[side.dieSideID] = side;
        }
    }
}

// What the shop's pages rely on

TEST_F(ShippedContent, EveryPriceVariantFillsTheShop) {
    for (const int variant : {-1, 0, 1, 2}) {
        SCOPED_TRACE(variant);
        std::vector<std::string> ids;
        // Soft offers count in every variant, the others only in the variant that they are marked
        // with.
        for (const auto& offer : shop.offers)
            if (offer.ab_test == variant || Mentions(offer.shop_id, "soft"))
                ids.push_back(offer.shop_id);
        // Times asks for the exact number, so one offer too many fails like one too few.
        EXPECT_THAT(ids, Contains(HasSubstr("hard")).Times(6));
        EXPECT_THAT(ids, Contains(HasSubstr("soft")).Times(3));
        EXPECT_THAT(ids, Contains(HasSubstr("xp_boost")).Times(1));
        EXPECT_THAT(ids, testing::IsSupersetOf({"no_ads_0", "no_ads_1", "unlimited_energy"}));
    }

    // One set for both loops: insert reports false for an ID already there, so a shop offer and a
    // special offer cannot share a product either.
    std::set<std::string> products{""};
    for (const auto& offer : shop.offers)
        if (offer.currency_type == CurrencyType::IAP)
            EXPECT_TRUE(products.insert(offer.bundle_id).second) << offer.shop_id;
    for (const auto& offer : shop.specialOffers)
        EXPECT_TRUE(products.insert(offer.bundleId).second) << offer.id;
}

TEST_F(ShippedContent, ChestsFillTheirTabsAndShowTrueOdds) {
    using enum ChestType;
    for (const ChestType tab : {HeroCards, DieStrength, DieDexterity, DieMagic, DiePyro, DieMind}) {
        // ChestsOf looks through the table for each tab, so a chest counts under its own type
        // alone.
        EXPECT_THAT(ChestsOf(tab), SizeIs(AnyOf(2U, 3U)));
        for (const auto& chest : ChestsOf(tab)) {
            SCOPED_TRACE(chest.chestID);
            // Two kinds of chest are allowed: one opened with keys or hard currency, without an ad
            // or a soft price, and one that can be opened free.
            const bool keyed =
                chest.IsKeyOpenable() && chest.IsHardOpenable() && !chest.IsAdOpenable() && chest.chest_soft_cost == 0;
            EXPECT_TRUE(keyed || chest.IsFreeOpenable());
            // In hours, so a chest is ready again within a day.
            EXPECT_LE(chest.chest_cooldown, 24);
            if (!chest.HasHeroReward())
                continue;
            // Every hero in a chest must be equally likely. The tier chances are percentages that
            // have to add up to 100, such as 70, 25 and 5, and the amounts may not fall from one
            // entry to the next.
            EXPECT_THAT(chest.hero_reward_chance, Each(chest.hero_reward_chance.at(0)));
            EXPECT_EQ(std::reduce(chest.hero_tier_reward_chance.begin(), chest.hero_tier_reward_chance.end()), 100);
            EXPECT_TRUE(std::ranges::is_sorted(chest.hero_reward_amount));
        }
    }
    // Exactly one promo chest, which must be open to hard currency.
    EXPECT_THAT(ChestsOf(Promo), ElementsAre(testing::Property(&ContentShop::ParsedChest::IsHardOpenable, true)));
}

TEST_F(ShippedContent, SpecialOffersFillTheirCardsAndEveryTriggerHasOne) {
    using Offer = ContentShop::ParsedSpecialOffer;
    // A set, so the size check below counts different layouts: if DailyVariant were 3, four of
    // them would have to turn up among the offers.
    std::set<int> layouts;
    std::vector<std::string> starterPacks;
    for (const Offer& offer : shop.specialOffers) {
        SCOPED_TRACE(offer.id);
        layouts.insert(offer.shopVariant);
        if (offer.triggerId == "end_dice_tutorial")
            starterPacks.push_back(offer.id);
        // The cost type decides which of the two prices is looked at, and that one must be above
        // zero.
        EXPECT_GT(offer.costType == CurrencyType::Hard ? static_cast<float>(offer.hardCost) : offer.iapPrice, 0.f);
        // Experience and shards go in pairs, so both lists need the same length, one or two.
        EXPECT_THAT(offer.dieExps, SizeIs(AllOf(offer.dieShards.size(), AnyOf(1U, 2U))));
        if (offer.shopVariant == Offer::HeroVariant)
            EXPECT_THAT(offer.heroTiers, SizeIs(3));
        // A daily offer names a type of die and has no duration. Any other offer without a type
        // must list at least one die for each amount of shards.
        if (offer.shopVariant == Offer::DailyVariant) {
            EXPECT_THAT(offer.id, HasSubstr("r_dice_pack_hero"));
            EXPECT_EQ(offer.duration, 0);
            EXPECT_NE(offer.dieType, DieType::None);
        } else if (offer.dieType == DieType::None) {
            EXPECT_GE(offer.dieIds.size(), offer.dieShards.size());
        }
    }
    EXPECT_THAT(layouts, SizeIs(Offer::DailyVariant + 1));
    // The order counts here too: the packs must stand in the table from 0 to 3.
    EXPECT_THAT(starterPacks, ElementsAre("starter_pack_0", "starter_pack_1", "starter_pack_2", "starter_pack_3"));
    // Each of these must be listed as a trigger and also be used by at least one offer.
    for (const char* id : {"rotating", "defeat", "tier_up", "offer_buy", "end_dice_tutorial"}) {
        EXPECT_THAT(shop.triggers, Contains(testing::Field(&ContentShop::ParsedOfferTrigger::id, id)));
        EXPECT_THAT(shop.specialOffers, Contains(testing::Field(&Offer::triggerId, id)));
    }
}

// Texts and pictures

/// Expects the text to exist and to use no placeholder beyond the arguments that every caller passes.
void ExpectText(const std::string& id, int arguments = 0) {
    // A failed ASSERT leaves this function alone, so the caller goes on with its next text.
    ASSERT_TRUE(LocalizationManager::Has(id)) << id;
    // The braces come out as {1} or {2}. With one argument these two are refused, while {0} is
    // allowed but not demanded.
    for (int index = arguments; index < 3; ++index)
        EXPECT_THAT(Translate(id), Not(HasSubstr(fmt::format("{{{}}}", index)))) << id;
}

int ArgumentsOf(Effect effect) {
    using enum Effect;
    if (Has(std::array{Venom, Stance2, Stance3, Stance4, Focused, Blooming, Rabid, ToxicBlast}, effect))
        return 2;
    // The bool turns into the count: 1 for the effects listed, 0 for the rest.
    return Has(std::array{Slow, Counter, Blessed, Invigorated, Cornered, Stance1, BlessedAll, Drunk, Heavy, Thorny,
                          Hybrid, Weed, SpawnWeed},
               effect);
}

int ArgumentsOf(Keyword keyword) {
    using enum Keyword;
    return Has(std::array{Keen, Sharp, Composed, Blitz, Lucky}, keyword);
}

int ArgumentsOf(SpellID spell) {
    using enum SpellID;
    return Has(std::array{Reroll, Heal, Shield, GlobalDamage, SecondWind, Pressure, Headwind, Weak, Invigorate}, spell);
}

int ArgumentsOf(LevelChallengeID challenge) {
    using enum LevelChallengeID;
    // Turned round, unlike the overloads above: the list names the challenges without an argument,
    // and all others take one.
    return !Has(
        std::array{Victory, KillEnemyWithShackle, KillWithCounter, KillEnemyWithMark, KillWithUntapped, WinWithNoBuff},
        challenge);
}

TEST_F(ShippedContent, RuleTextsExistAndFitTheirArguments) {
    // The type of the row's ID picks the ArgumentsOf overload, so one lambda serves effects,
    // keywords and spells. Names take no argument.
    const auto expectRow = [](const auto& row, auto id) {
        ExpectText(row.nameTranslationID);
        ExpectText(row.descTranslationID, ArgumentsOf(id));
    };
    for (const auto& row : dice.entityEffects)
        expectRow(row, row.effectID);
    for (const auto& row : dice.actionKeywords)
        expectRow(row, row.keyword);
    for (const auto& row : spells.spells)
        expectRow(row, row.spellID);
    for (const auto& row : dice.actionTypes)
        ExpectText(row.descTranslationID, 1);
    // The texts are numbered from 1 with two digits, so the challenge with value 0 uses
    // stage_challenge_01.
    for (const auto challenge : EnumValues<LevelChallengeID>)
        ExpectText(fmt::format("stage_challenge_{:02}", static_cast<int>(challenge) + 1), ArgumentsOf(challenge));
    for (const auto& hero : heroes.heroes) {
        ExpectText(hero.passiveTranslationID);
        // One argument for each passive value of the first tier.
        ExpectText(hero.passiveDescTranslationID, static_cast<int>(hero.heroTiers.at(0).heroPassive.size()));
    }
    // The name must have a place for the argument; without one the +3 would not appear in the
    // result.
    for (const auto& die : dice.heroesDice)
        EXPECT_THAT(Translate(die.dieNameTranslationID, "+3"), HasSubstr("+3"));
}

TEST_F(ShippedContent, NumbersWrittenOutInTextsAreThoseOfTheTables) {
    // Texts fetched without arguments, so the numbers looked for below are those written in the
    // text itself.
    const auto effect = [this](Effect type) { return Translate(dice.GetEntityEffect(type)->descTranslationID); };
    const auto spell = [this](SpellID id) { return Translate(spells.GetSpell(id)->descTranslationID); };
    const std::string focus = Translate(dice.GetActionKeyword(Keyword::Focus)->descTranslationID);
    // The blank in front and the sign or full stop behind keep a number from matching part of a
    // longer one: \" 5%\" is not found in 25%, nor \"falls by 2.\" in \"falls by 20.\"
    const std::pair<std::string, std::string> claims[] = {
        {effect(Effect::Mark), fmt::format(" {}%", constants.markValue)},
        {effect(Effect::Weak), fmt::format(" {}%", constants.weakValue)},
        {effect(Effect::Mold), fmt::format(" {}%", constants.moldValue)},
        {effect(Effect::Dodge), fmt::format(" {}%", constants.dodgeValue)},
        {effect(Effect::Exhausted), fmt::format(" {}%", constants.exhaustedValue)},
        {effect(Effect::Venom), fmt::format("falls by {}.", constants.venomMulti)},
        {effect(Effect::Invigorated), fmt::format("falls by {}.", constants.invigorateMulti)},
        {effect(Effect::DeepBreath), fmt::format(" {} more", constants.deepBreathValue)},
        {focus, fmt::format("At {} Focus, gain {} ", constants.focusReq, constants.focusBonus)},
        {spell(SpellID::Blessing), fmt::format(" {} higher", spells.GetSpell(SpellID::Blessing)->value)},
        {spell(SpellID::Mark), fmt::format(" {} turns", spells.GetSpell(SpellID::Mark)->duration)},
    };
    for (const auto& [text, number] : claims)
        EXPECT_THAT(text, HasSubstr(number));
}

TEST_F(ShippedContent, StoryAndShopTextsExist) {
    for (const auto& world : campaign.worlds)
        ExpectText(world.worldNameTranlationID);
    for (const Level& level : Levels())
        ExpectText(level.storyTranslationID);
    for (const auto& character : campaign.characters) {
        ExpectText(character.nameTranslationID);
        ExpectText(character.storyTranslationID);
    }
    for (const auto& dialogue : campaign.dialogues)
        for (const auto& sentence : dialogue.sentences)
            ExpectText(sentence.textTranslationID);
    for (const auto& chest : shop.chests) {
        ExpectText(chest.nameTranslationID);
        ExpectText(chest.descTranslationID);
    }
    // All three texts are optional for an offer, but one that is given must exist.
    for (const auto& offer : shop.offers)
        for (const auto& id : {offer.title_translation, offer.description_translation, offer.label})
            if (!id.empty())
                ExpectText(id);
}

TEST_F(ShippedContent, EveryPictureExists) {
    // Collects the pictures from all tables first, so that one loop at the end can look for the
    // files.
    std::vector<Engine::Sprite> pictures{spells.spellIcon};
    for (const auto& row : campaign.characters)
        pictures.push_back(row.portraitSprite);
    for (const auto& row : heroes.heroes)
        pictures.push_back(row.pasiveIconSprite);
    for (const auto& row : dice.heroesDice)
        pictures.push_back(row.dieIconSprite);
    for (const auto& row : dice.actionKeywords)
        pictures.push_back(row.iconSprite);
    for (const auto& row : dice.entityEffects)
        pictures.push_back(row.iconSprite);
    for (const auto& row : spells.spells)
        pictures.push_back(row.spellIconSprite);
    // Action types are drawn with the art of the hero die, each as the single action of a side.
    for (const auto& row : dice.actionTypes)
        pictures.push_back(
            AssetsDice::Instance().GetDieAsset(DieType::Hero)->GetSideIconSprite(row.type, Action::None));
    // A chest needs two pictures, closed and opened.
    for (const auto& row : shop.chests) {
        pictures.push_back(AssetsShop::Instance().GetChestClosedSprite(row.chestSpriteID));
        pictures.push_back(AssetsShop::Instance().GetChestOpenedSprite(row.chestSpriteID));
    }
    const auto folder = Engine::Application::Current().ResourceFolder() / "art";
    // A sprite's name is the file name without its ending. An absent file does not stop the loop,
    // so one run lists them all.
    for (const auto& picture : pictures)
        EXPECT_TRUE(exists(folder / (picture.Name() + ".svg"))) << picture.Name();
}

} // namespace
} // namespace Content
