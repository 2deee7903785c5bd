/*
 * Writes an offer's currencies as one line of rich text, the part that the layouts derived from it
 * share.
 */
#include "shop/view/offer_variants/SpecialOfferVariant.h"

#include "engine/widgets/graphics/Text.h"

#include <fmt/compile.h>

#include <iterator>
#include <utility>

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferVariant::Set(const SpecialOffer& offer) {
    const auto& row = offer.Content();
    std::string text;
    for (const auto& [amount, sprite] : {std::pair{row.hard, "hard"}, {row.soft, "soft"}, {row.key, "keys"}}) {
        // An amount of 0 leaves neither an icon nor a gap: hard 50, soft 0 and key 2 give two
        // entries with two spaces between them.
        if (amount <= 0)
            continue;
        if (!text.empty())
            text.append("  ");
        fmt::format_to(std::back_inserter(text), FMT_COMPILE("+{} <sprite name={}>"), amount, sprite);
    }
    currencyLabel->SetText(std::move(text));
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
