#pragma once

#include "utility/Prelude.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

// The four areas of special offers, for the shop page's column. Each is inactive until the page has a use for it.
Node& BuildStarterPackArea(Node& page);
Node& BuildTimedOffersArea(Node& page);
Node& BuildDailyOffersArea(Node& page);
Node& BuildPermanentOffersArea(Node& page);

} // namespace Kestrun::UI::MainMenu::SpecialOffers
