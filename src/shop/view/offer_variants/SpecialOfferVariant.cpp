#include "shop/view/offer_variants/SpecialOfferVariant.h"

#include "engine/widgets/graphics/Text.h"

#include <fmt/ranges.h>

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferVariant::Set(const SpecialOffer& offer) {
    const auto& row = offer.Content();
    std::vector<std::string> parts;
    for (const auto& [amount, sprite] : {std::pair{row.hard, "hard"}, {row.soft, "soft"}, {row.key, "keys"}}) {
        if (amount > 0)
            parts.push_back(fmt::format("+{} <sprite name={}>", amount, sprite));
    }
    currencyLabel->SetText(fmt::format("{}", fmt::join(parts, "  ")));
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
