/*
 * Finds the experience boosts among the shop's offers and derives their state from end times in
 * PlayerSettings, compared with ServerTime. The multiplier adds up whatever is still running.
 */
#include "data/consumables/BoostsData.h"

#include "data/clock/ServerTime.h"
#include "data/save/PlayerSettings.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun {

std::vector<const ContentShop::ParsedOffer*> BoostsData::AllBoosts() const {
    std::vector<const ContentShop::ParsedOffer*> boosts;
    for (const auto& offer : ContentShop::Instance().offers) {
        if (offer.shop_id.find("xp_boost") != std::string::npos)
            boosts.push_back(&offer);
    }
    return boosts;
}

std::vector<int> BoostsData::BoostIDs() const {
    std::vector<int> ids;
    for (const auto* offer : AllBoosts()) {
        // An offer is known by its first boost id. Price variants repeat that id, so duplicates
        // are dropped; otherwise GetXpMultiplier would add the same boost twice.
        const auto sold = offer->XpBoostsIds();
        if (!sold.empty() && !Contains(ids, sold.front()))
            ids.push_back(sold.front());
    }
    return ids;
}

std::vector<int> BoostsData::GetActiveBoosts() const {
    auto ids = BoostIDs();
    std::erase_if(ids, [this](int id) { return IsOutOfDate(id); });
    return ids;
}

TimeSpan BoostsData::TimeLeft(int boostID) const {
    // Exactly zero still counts as active, since IsOutOfDate asks for less than zero.
    return PlayerSettings::GetXpBoostTimer(boostID) - ServerTime::UtcNow();
}

float BoostsData::GetXpMultiplier() const {
    float multiplier = 1.f;
    for (const int id : GetActiveBoosts()) {
        if (const auto* row = ContentShop::Instance().GetConsumable(id))
            multiplier += static_cast<float>(row->consumable_value) / 100.f;
    }
    return multiplier;
}

void BoostsData::ActivateBoost(int boostID) {
    PlayerSettings::ResetXpBoostTimer(boostID);
}

void BoostsData::ClearAllBoosts() {
    std::ranges::for_each(BoostIDs(), PlayerSettings::RemoveBoost);
}

} // namespace Kestrun
