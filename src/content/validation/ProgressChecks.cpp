/*
 * Checks the campaign and the shop: that levels, encounters and dialogues fit together, and that
 * rewards, offers and chests name things that exist in other tables. CheckWorld and CheckShop are
 * the entry points; they test whole lists for repeats, then send rows to the helpers under a
 * checker that carries their place. The Has functions share one signature, so that CheckIds can be
 * handed the lookup that suits a list of ids.
 */
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "content/validation/Checker.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Content {
namespace {

using Shop = ContentShop;
using Campaign = ContentWorld;

constexpr int NoConsumable = -1;

bool HasDie(int dieID) {
    return ContentDice::Instance().GetHeroDie(dieID) != nullptr;
}

bool HasHero(int heroID) {
    return ContentHeroes::Instance().GetHero(static_cast<HeroID>(heroID)) != nullptr;
}

bool HasCardTier(int tier) {
    return FindBy(ContentHeroes::Instance().heroCards, &ContentHeroes::ParsedHeroCard::cardTier, tier) != nullptr;
}

bool HasSpell(int spellID) {
    return ContentSpells::Instance().GetSpell(static_cast<SpellID>(spellID)) != nullptr;
}

bool HasConsumable(int consumableID) {
    return Shop::Instance().GetConsumable(consumableID) != nullptr;
}

void CheckIds(const Checker& check, const std::vector<int>& ids, bool (*exists)(int), std::string_view kind) {
    for (const int id : ids)
        check.Expect(exists(id), "there is no {} {}", kind, id);
}

// Takes three shapes, told apart by the number of items after splitting: a single word, a kind
// with a numeric id, or hero with a hero's name and a card tier. The last item must be a whole
// number whenever there is more than one. So soft passes by itself, while soft with an amount
// fails, as it is not among the kinds that take an id.
bool NamesAReward(std::string_view text) {
    const std::vector<std::string> items = StringExtensions::Split(text);
    const std::string& kind = items.front();
    if (items.size() == 1)
        return kind == "soft" || kind == "hard" || kind == "key";

    const auto id = StringExtensions::ToNullInt(items.back());
    if (!id)
        return false;
    if (items.size() == 2) {
        return (kind == "dieshards" && HasDie(*id)) || (kind == "spell" && HasSpell(*id)) ||
               (kind == "consumable" && HasConsumable(*id));
    }
    // Shorter texts have returned by now, so items[1] is there to read. The enum goes through int
    // because HasHero takes the raw id and casts it back.
    return kind == "hero" && HasHero(static_cast<int>(StringExtensions::ToEnum<HeroID>(items[1]))) && HasCardTier(*id);
}

void CheckLevel(const Checker& check, const Campaign::ParsedLevel& level) {
    // Compares addresses, not values: if two levels share an id, GetLevel can give just one of
    // them, and the other is reported. This also catches repeats across worlds. It needs level to
    // refer to the table's own row, not to a copy.
    check.Expect(Campaign::Instance().GetLevel(level.levelID) == &level, "its id {} is taken", level.levelID);
    for (const std::string& reward : {level.firstReward, level.challengeReward})
        check.Expect(NamesAReward(reward), "there is no reward \"{}\"", reward);

    check.Consecutive(level.encounters, &Campaign::ParsedEncounter::levelEncounter, 1, "encounter");
    for (const auto& encounter : level.encounters) {
        const Checker row = check.Row("encounter", encounter.levelEncounter);
        row.Expect(!encounter.encounterEnemies.empty(), "it has no enemies");
        for (const std::string& enemyID : encounter.encounterEnemies)
            row.Exists(ContentEnemies::Instance().GetEnemy(enemyID), "enemy", enemyID);
    }
}

void CheckDialogue(const Checker& check, const Campaign::ParsedDialogue& dialogue) {
    const Campaign& table = Campaign::Instance();
    const auto* const world = table.GetWorld(dialogue.worldID);
    check.Exists(world ? world->GetLevel(dialogue.worldLevel) : nullptr, "level", dialogue.worldLevel);
    // The same address test as for levels, here on world, level and trigger together, so a level
    // may have several dialogues if their triggers differ.
    check.Expect(table.GetDialogue(dialogue.worldID, dialogue.worldLevel, dialogue.trigger) == &dialogue,
                 "it is listed twice");
    for (const auto& sentence : dialogue.sentences)
        check.Exists(table.GetCharacter(sentence.characterID), "character", sentence.characterID);
}

void CheckOffer(const Checker& check, const Shop::ParsedOffer& offer) {
    check.Expect(offer.currency_type != CurrencyType::IAP || !offer.bundle_id.empty(), "it needs a bundle_id");
    for (const std::string& item : StringExtensions::Split(offer.xp_boost_id)) {
        const auto id = StringExtensions::ToNullInt(item);
        // An item passes as -1 or as the id of a consumable. Text that is not a whole number
        // leaves id empty and fails before *id is read.
        check.Expect(id && (*id == NoConsumable || HasConsumable(*id)), "there is no consumable \"{}\"", item);
    }
}

void CheckSpecialOffer(const Checker& check, const Shop::ParsedSpecialOffer& offer) {
    check.Expect(offer.costType != CurrencyType::IAP || !offer.bundleId.empty(), "it needs a bundleId");
    if (!offer.chainId.empty()) {
        const auto* const next = FindBy(Shop::Instance().specialOffers, &Shop::ParsedSpecialOffer::id, offer.chainId);
        check.Exists(next, "special offer", offer.chainId);
    }
    CheckIds(check, offer.heroId, HasHero, "hero");
    CheckIds(check, offer.heroTiers, HasCardTier, "card tier");
    CheckIds(check, offer.dieIds, HasDie, "die");
}

void CheckChest(const Checker& check, const Shop::ParsedChest& chest) {
    // The two lists run in parallel, one weight to one outcome, so 3 dice with 2 weights fail. A
    // weight of 0 passes, and so do two empty lists.
    const auto checkWeights = [&](std::string_view field, const auto& outcomes, const auto& weights) {
        check.Expect(outcomes.size() == weights.size(), "{} needs one weight for each entry", field);
        check.Expect(std::ranges::none_of(weights, [](int weight) { return weight < 0; }), "{} has a negative weight",
                     field);
    };
    checkWeights("die_shards_reward", chest.die_shards_reward, chest.die_shards_reward_chance);
    checkWeights("hero_reward", chest.hero_reward, chest.hero_reward_chance);
    checkWeights("hero_tier_reward", chest.hero_tier_reward, chest.hero_tier_reward_chance);
    checkWeights("hero_reward_amount", chest.hero_reward_amount, chest.hero_reward_amount_chance);
    // Empty tiers or amounts with equally empty weights get through checkWeights, so a chest that
    // gives heroes without them has to be caught here.
    check.Expect(!chest.HasHeroReward() || (!chest.hero_tier_reward.empty() && !chest.hero_reward_amount.empty()),
                 "its heroes need tiers and amounts");
    CheckIds(check, chest.die_shards_reward, HasDie, "die");
    CheckIds(check, chest.hero_reward, HasHero, "hero");
    CheckIds(check, chest.hero_tier_reward, HasCardTier, "card tier");

    // Any other mix of costs would be mispriced, or open for free.
    const bool onSale = chest.chestType != ChestType::Tutorial && chest.chestType != ChestType::Promo;
    // Tutorial and Promo chests are exempt. For the others, a key cost without a hard cost, or the
    // reverse, fails unless IsFreeOpenable() holds.
    check.Expect(!onSale || chest.IsFreeOpenable() || (chest.IsKeyOpenable() && chest.IsHardOpenable()),
                 "it needs either a key and a hard cost, or only a soft cost and a cooldown");
}

} // namespace

void CheckWorld(const Checker& check) {
    const Campaign& table = Campaign::Instance();
    check.Unique(table.worlds, &Campaign::ParsedWorld::worldID, "world");
    check.Unique(table.characters, &Campaign::ParsedCharacter::characterID, "character");
    for (const WorldID worldID : EnumValues<WorldID>)
        check.Exists(table.GetWorld(worldID), "world", worldID);

    for (const auto& world : table.worlds) {
        const Checker row = check.Row("world", world.worldID);
        // worldLevel starts again at 1 in each world, while levelID must differ across worlds,
        // which CheckLevel tests.
        row.Consecutive(world.levels, &Campaign::ParsedLevel::worldLevel, 1, "level");
        for (const auto& level : world.levels)
            CheckLevel(row.Row("level", level.worldLevel), level);
    }
    for (const auto& dialogue : table.dialogues) {
        const Checker level = check.Row("world", dialogue.worldID).Row("level", dialogue.worldLevel);
        CheckDialogue(level.Row("dialogue", dialogue.trigger), dialogue);
    }
}

void CheckShop(const Checker& check) {
    const Shop& shop = Shop::Instance();
    // The variant is part of the key, so a shop_id may be listed once for each ab_test value; the
    // same pair twice is a mistake.
    const auto idAndVariant = [](const auto& offer) {
        return fmt::format("{} (ab_test {})", offer.shop_id, offer.ab_test);
    };
    check.Unique(shop.offers, idAndVariant, "offer");
    check.Unique(shop.specialOffers, &Shop::ParsedSpecialOffer::id, "special offer");
    check.Unique(shop.triggers, &Shop::ParsedOfferTrigger::id, "trigger");
    check.Unique(shop.consumables, &Shop::ParsedConsumable::consumable_id, "consumable");
    check.Unique(shop.chests, &Shop::ParsedChest::chestID, "chest");
    check.Unique(shop.adRewards, &Shop::ParsedAdReward::adID, "ad reward");

    for (const auto& offer : shop.offers)
        CheckOffer(check.Row("offer", offer.shop_id), offer);
    for (const auto& offer : shop.specialOffers)
        CheckSpecialOffer(check.Row("special offer", offer.id), offer);
    for (const auto& chest : shop.chests)
        CheckChest(check.Row("chest", chest.chestID), chest);
    for (const auto& reward : shop.adRewards)
        CheckIds(check.Row("ad reward", reward.adID), reward.spellIDs, HasSpell, "spell");
}

} // namespace Content
