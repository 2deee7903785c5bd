#pragma once

#include "shop/view/offer_variants/HeroDisplay.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "shop/view/offer_variants/SpecialOfferWeaponSection.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// Three tiers of one hero's cards, with a die as a bonus. Details: 0 is the hero, 1 the die.
class SpecialOfferVariantHero final : public SpecialOfferVariant {
public:
    void Set(const SpecialOffer& offer) override;
    void CheckDetails(int index) const override;

    Ref<Node> heroGroup;
    HeroDisplay heroDisplay;
    SpecialOfferWeaponSection weapon;

private:
    Ref<Hero> hero;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
