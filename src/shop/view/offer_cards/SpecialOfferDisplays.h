#pragma once

#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"

#include <vector>

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// The card of a timed or permanent offer, which shows whichever variant the offer asks for.
class SpecialOfferDisplay final : public BaseSpecialOfferDisplay {
public:
    void Init(SpecialOffer& offer) override;

    /// By `shopVariant`: hero, die type, two dice, one die, heroes and die type.
    std::vector<Ref<SpecialOfferVariant>> rewardVariants;
};

/// The card of a per-day offer or of the mega pack.
class SpecialOfferPerDayDisplay final : public BaseSpecialOfferDisplay {
public:
    void Init(SpecialOffer& offer) override;
    static void ShowOffersScheduleWindow();

    Ref<SpecialOfferVariant> rewardVariant;
};

/// The card of the starter pack in its popups.
class StarterPackWindowDisplay final : public BaseSpecialOfferDisplay {
public:
    /// Takes only a `StarterPackOffer`.
    void Init(SpecialOffer& offer) override;

    Ref<SpecialOfferVariant> unlimitedVariant;
    Ref<SpecialOfferVariant> heroVariant;
    Ref<Node> lastChanceGroup;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
