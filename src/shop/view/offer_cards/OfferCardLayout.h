#pragma once

#include "utility/Prelude.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

class SpecialOfferDisplay;
class SpecialOfferPerDayDisplay;
class StarterPackDisplay;
class StarterPackWindowDisplay;

/// A card may be made wider.
inline constexpr Vec2 OfferCardSize{930.f, 840.f};

/// Where a card stands, which decides what on it can be touched.
enum class CardUse {
    Shop,
    /// Heroes cannot be looked at: their page would open behind the popup.
    Popup,
    /// Nothing can be touched, and the bar at the bottom is left empty for the popup's button.
    Reward
};

// Each is named "OfferCard", and its button "Buy".
SpecialOfferDisplay& BuildOfferCard(Node& parent, CardUse use);
SpecialOfferPerDayDisplay& BuildPerDayOfferCard(Node& parent, CardUse use);
StarterPackWindowDisplay& BuildStarterPackCard(Node& parent, CardUse use);

StarterPackDisplay& BuildUnlimitedPackBanner(Node& parent);
StarterPackDisplay& BuildHeroPackBanner(Node& parent);

} // namespace Kestrun::UI::MainMenu::SpecialOffers
