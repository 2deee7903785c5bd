#pragma once

#include "content/ContentShop.h"
#include "data/records/SpecialOffersData.h"

#include <string_view>

namespace Kestrun::Shop::SpecialOffers {

/// The events that the game reports to `SpecialOffersManager::TryTrigger`.
namespace OfferTriggerIds {
inline constexpr std::string_view Rotating = "rotating";
inline constexpr std::string_view Defeat = "defeat";
inline constexpr std::string_view TierUp = "tier_up";
inline constexpr std::string_view EndDiceTutorial = "end_dice_tutorial";
inline constexpr std::string_view OfferBuy = "offer_buy";
} // namespace OfferTriggerIds

/// Counts one kind of event, and fires once there have been enough of them and its cooldown is over. The count starts
/// again with every run of the game; the cooldown is saved.
class OfferTrigger {
public:
    OfferTrigger(ContentShop::ParsedOfferTrigger content, OfferTriggerState& state);

    /// Counts a hit, and tells whether the trigger fires.
    bool TryTrigger();
    /// Ends the cooldown, if this is a trigger that purchases reset.
    void TryResetCooldown();

private:
    ContentShop::ParsedOfferTrigger content;
    OfferTriggerState& state;
    int counter = 0;
};

} // namespace Kestrun::Shop::SpecialOffers

namespace Kestrun {
using Shop::SpecialOffers::OfferTrigger;
namespace OfferTriggerIds = Shop::SpecialOffers::OfferTriggerIds;
} // namespace Kestrun
