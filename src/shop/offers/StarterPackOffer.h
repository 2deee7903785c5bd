#pragma once

#include "content/enums/RemoteEnums.h"
#include "shop/offers/SpecialOffer.h"

namespace Kestrun::Shop::SpecialOffers {

/// The one offer for new players. It counts down once, gets a last showing if the time runs out, and ends for good when
/// it is bought or declined.
class StarterPackOffer final : public SpecialOffer {
public:
    StarterPackOffer(ContentShop::ParsedSpecialOffer content, StarterPackState& state, Content::StarterPackType type);

    StarterPackState& State() const { return static_cast<StarterPackState&>(SpecialOffer::State()); }
    Content::StarterPackType StarterPackType() const { return type; }

    bool Displayed() const override { return IsDisplay(); }
    bool Permanent() const override { return false; }
    bool ShouldExcludeFromDisplay() const override { return true; }
    bool IsDisplay() const;
    /// The countdown is over and the pack can still be had. `isLastDisplay` alone stays set after it was declined.
    bool IsLastChance() const { return State().isLastDisplay && IsDisplay(); }

    /// Its countdown has been started in this run.
    bool ExistTimer() const { return existTimer; }
    void SetExistTimer(bool exists) { existTimer = exists; }

    void OnStarterPackTimeOut(bool showStarterPack);
    /// Asks for its window if this is its last chance.
    void TryShowStarterPackLastTime();

private:
    Content::StarterPackType type;
    bool existTimer = false;
};

} // namespace Kestrun::Shop::SpecialOffers

namespace Kestrun {
using Shop::SpecialOffers::StarterPackOffer;
}
