/*
 * Turns a season's JSON document into a `DicePass`. The document is read into helper structs that
 * mirror its field names, and each tier's plain numbers are then converted into reward objects.
 * Dates are brought to UTC on the way in. `Parse` reports an unreadable document by throwing, so a
 * caller never gets a half-read season.
 */
#include "data/dice_pass/DicePass.h"

#include "data/rewards/Rewards.h"
#include "utility/serialization/Json.h"

namespace Kestrun {
namespace {

/// What stands in an id that is not used. Leaving it out would name id 0.
constexpr int Unused = -1;

/// Reads "2027-01-31", "2027-01-31T06:00:00", and the latter with a fraction, a "Z" or an offset such as "+01:00".
std::optional<DateTime> ParseIsoDate(std::string_view text) {
    constexpr std::string_view Pattern = "yyyy-MM-ddTHH:mm:ss";
    // Too short to hold a time, so it can only be a plain date.
    if (text.size() < Pattern.size())
        return DateTime::Parse(text, "yyyy-MM-dd");

    const auto time = DateTime::Parse(text.substr(0, Pattern.size()), Pattern);
    // Skips a fraction of a second, which is dropped, and finds where the zone begins. Text
    // without a zone is returned unchanged, just like a "Z".
    const std::size_t zoneStart = text.find_first_not_of(".0123456789", Pattern.size());
    if (!time || zoneStart == std::string_view::npos || text.substr(zoneStart) == "Z")
        return time;

    const char sign = text[zoneStart];
    // The offset is read as a time of day on an arbitrary date, so that the same parser can check
    // it.
    const auto offset = DateTime::Parse(fmt::format("2000-01-01T{}:00", text.substr(zoneStart + 1)), Pattern);
    if (!offset || (sign != '+' && sign != '-'))
        return std::nullopt;
    // Local time ahead of UTC has to be moved back: "2027-01-31T06:00:00+01:00" becomes 05:00, and
    // with "-01:00" it becomes 07:00.
    return sign == '+' ? *time - offset->TimeOfDay() : *time + offset->TimeOfDay();
}

/// A season as its document spells it.
struct DicePassJson {
    struct Rewards {
        int soft = 0;
        int hard = 0;
        int keys = 0;
        int diceID = 0;
        int diceShards = 0;
        int spellID = 0;
        int spellAmount = 0;
        int consumableID = 0;
        int consumableAmount = 0;

        void Describe(Archive& archive) {
            archive.Field("reward_soft", soft);
            archive.Field("reward_hard", hard);
            archive.Field("reward_keys", keys);
            archive.Field("reward_dice_id", diceID);
            archive.Field("reward_dice_shards", diceShards);
            archive.Field("reward_spell_id", spellID);
            archive.Field("reward_spell_amount", spellAmount);
            archive.Field("reward_consumable_id", consumableID);
            archive.Field("reward_consumable_amount", consumableAmount);
        }

        /// One object grants one thing: the first that it names.
        std::shared_ptr<Reward> CreateReward() const {
            // Currencies are tested before ids, so an object with 100 soft and 2 keys grants only
            // the soft currency.
            if (soft > 0)
                return std::make_shared<CurrencyReward>(CurrencyType::Soft, soft, CurrencySource::Generated);
            if (hard > 0)
                return std::make_shared<CurrencyReward>(CurrencyType::Hard, hard, CurrencySource::Generated);
            if (keys > 0)
                return std::make_shared<CurrencyReward>(CurrencyType::Key, keys, CurrencySource::Generated);
            // Ids are compared with `Unused` and not with 0, because 0 is an id too. An object
            // with -1 for the die and 7 for the spell falls through to spell 7.
            if (diceID != Unused)
                return std::make_shared<DieShardsReward>(diceID, diceShards, 0);
            if (spellID != Unused)
                return std::make_shared<SpellReward>(spellID, spellAmount);
            if (consumableID != Unused)
                return std::make_shared<ConsumableReward>(consumableID, consumableAmount);
            return nullptr;
        }
    };

    struct Tier {
        int id = 0;
        int pointsRequired = 0;
        // Optional, because an absent object and an empty one differ: the absent one gives no
        // reward, while the empty one keeps die id 0 and gives a reward of 0 shards for it.
        std::optional<Rewards> free;
        std::optional<Rewards> premium;

        void Describe(Archive& archive) {
            archive.Field("tier_id", id);
            archive.Field("points_required", pointsRequired);
            archive.Field("rewards_free", free);
            archive.Field("rewards_premium", premium);
        }

        DicePass::Tier CreateTier() const {
            return {id, pointsRequired, free ? free->CreateReward() : nullptr,
                    premium ? premium->CreateReward() : nullptr};
        }
    };

    // Filled directly from the document except for its tiers, which `Parse` adds after converting
    // them.
    DicePass pass;
    std::vector<Tier> tiers;

    void Describe(Archive& archive) {
        archive.Field("dicepass_id", pass.id);
        archive.Field("premium_hard_cost", pass.premiumHardCost);
        archive.Field("premium_bonus", pass.premiumBonus);
        archive.Field("theme", pass.theme);
        ReadDate(archive, "dicepass_start_date", pass.startDate);
        ReadDate(archive, "dicepass_end_date", pass.endDate);
        archive.Field("dicepass_tiers", tiers);
    }

    static void ReadDate(Archive& archive, std::string_view name, DateTime& date) {
        std::string text;
        archive.Field(name, text);
        // A missing or empty date keeps the default. Text that is there but cannot be read fails
        // the whole document.
        if (const auto parsed = ParseIsoDate(text))
            date = *parsed;
        else if (!text.empty())
            archive.Fail(fmt::format("{} is no ISO 8601 date", name));
    }
};

} // namespace

DicePass DicePass::Parse(std::string_view document) {
    DicePassJson json;
    if (const ReadResult result = FromJson(document, json); !result)
        throw ContentError("The dice pass season cannot be read: " + result.Message());
    for (const auto& tier : json.tiers)
        json.pass.tiers.push_back(tier.CreateTier());
    // A member of a local object is not moved implicitly on return; without the move the season
    // would be copied.
    return std::move(json.pass);
}

// Goes by position and not by `id`: level 1 is the first tier, so the document has to list its
// levels in order from 1. The pointer is good only while the tiers stay unchanged.
const DicePass::Tier* DicePass::GetTier(int level) const {
    return level >= 1 && level <= std::ssize(tiers) ? &tiers[static_cast<std::size_t>(level) - 1] : nullptr;
}

} // namespace Kestrun
