#pragma once

#include "shop/view/offer_cards/OfferCardLayout.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"

#include <array>

namespace Kestrun::UI::MainMenu::SpecialOffers {

class BaseSpecialOfferDisplay;

/// The room for rewards on a card: about 880 by 560.
struct VariantPlace {
    Node& area;
    BaseSpecialOfferDisplay& card;
    CardUse use;
};

// Each is inactive until its card shows it.
SpecialOfferVariant& BuildHeroVariant(const VariantPlace& place);
SpecialOfferVariant& BuildDieTypeVariant(const VariantPlace& place);
SpecialOfferVariant& BuildTwoDiceVariant(const VariantPlace& place);
SpecialOfferVariant& BuildOneDieVariant(const VariantPlace& place);
SpecialOfferVariant& BuildHeroesAndDieTypeVariant(const VariantPlace& place);
SpecialOfferVariant& BuildUnlimitedVariant(const VariantPlace& place);

/// Slowly turning rays in the middle of the parent.
void BuildRays(Node& parent, float diameter);

/// The pictures of the die types that are sold, by `DieType`.
inline constexpr std::array DieTypeSigils{"dice/hero_sigil",  "dice/strength_sigil", "dice/dexterity_sigil",
                                          "dice/magic_sigil", "dice/pyro_sigil",     "dice/mind_sigil"};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
