/*
 * Lays remote configuration over rows of the shop tables. Each `WithRemoteOverrides` takes its row
 * by value, finds the entry with the same id and passes field after field to `Replace`, which
 * converts the text and assigns it. The table's own row is not changed, and a row without an entry
 * comes back as it was.
 */
#include "shop/offers/OfferOverrides.h"

#include "content/remote/RemoteConfig.h"
#include "engine/base/Log.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun::Shop::SpecialOffers {
namespace {

using namespace StringExtensions;

// The first entry wins if an id occurs twice. The pointer leads into the list, so it must not
// outlive it.
template <class Override>
const Override* FindOverride(const std::vector<Override>& overrides, const std::string& id) {
    const auto found = std::ranges::find(overrides, id, &Override::id);
    return found != overrides.end() ? &*found : nullptr;
}

// The reader finishes before the assignment, so a text it rejects with `std::invalid_argument`
// leaves the field as it was. For a field of 50, the text "80" gives 80 and an empty text keeps
// 50. An override therefore cannot blank a field; a number has to be set to "0".
template <class Field, class Reader>
void Replace(Field& field, const std::string& text, Reader read) {
    if (text.empty())
        return;
    try {
        field = read(text);
    } catch (const std::invalid_argument& error) {
        Log::Warning("The offer override \"{}\" is ignored: {}", text, error.what());
    }
}

void Replace(std::string& field, const std::string& text) {
    Replace(field, text, std::identity());
}

// Meant: a text that is no number reads 0, also for a price.
void Replace(int& field, const std::string& text) {
    Replace(field, text, [](std::string_view number) { return ToInt(number); });
}

void Replace(std::vector<int>& field, const std::string& text) {
    Replace(field, text, [](std::string_view list) { return ParseIntList(list); });
}

} // namespace

ContentShop::ParsedSpecialOffer WithRemoteOverrides(ContentShop::ParsedSpecialOffer row) {
    const auto* change = FindOverride(RemoteConfig::SpecialOffersConfig().special_offers, row.id);
    if (!change)
        return row;

    // Strings, whole numbers and lists of them find their overload by the field's type. Other
    // types must name a reader, and `dieIds` names one because its text has a format of its own.
    Replace(row.duration, change->duration);
    Replace(row.triggerId, change->trigger);
    Replace(row.chainId, change->chain);
    Replace(row.productType, change->type, ToEnum<ProductType>);
    Replace(row.addonLabel, change->label);
    Replace(row.costType, change->cost_type, ToEnum<CurrencyType>);
    Replace(row.bundleId, change->bundle_id);
    Replace(row.iapPrice, change->price, ToFloat);
    Replace(row.hardCost, change->cost_hard);
    Replace(row.heroId, change->hero_id);
    Replace(row.heroTiers, change->hero_tier);
    Replace(row.heroAmounts, change->hero_amount);
    Replace(row.dieIds, change->dice_id, ContentShop::ParsedSpecialOffer::ParseDieIds);
    Replace(row.dieType, change->die_type, ToEnum<DieType>);
    Replace(row.dieShards, change->die_shards);
    Replace(row.dieExps, change->die_exp);
    Replace(row.soft, change->soft_amount);
    Replace(row.hard, change->hard_amount);
    Replace(row.key, change->key_amount);
    // This has to follow the last `Replace`, or the derived values would still reflect the table's
    // fields.
    row.FillDerived();
    return row;
}

// An entry with only a `value` of 5 makes `OfferTrigger` wait for five hits, while the table's
// cooldown still applies.
ContentShop::ParsedOfferTrigger WithRemoteOverrides(ContentShop::ParsedOfferTrigger row) {
    if (const auto* change = FindOverride(RemoteConfig::OfferTriggersConfig().triggers, row.id)) {
        Replace(row.value, change->value);
        Replace(row.cooldown, change->cooldown);
        Replace(row.resetOnPurchase, change->reset, ToBool);
    }
    return row;
}

} // namespace Kestrun::Shop::SpecialOffers
