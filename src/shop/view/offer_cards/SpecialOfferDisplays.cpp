/*
 * Chooses which variant each kind of card shows. Each `Init` runs the base one first, because
 * `ShowVariant` fills the variant from the offer stored there. Variants that are not wanted are
 * put to sleep before the chosen one is shown.
 */
#include "shop/view/offer_cards/SpecialOfferDisplays.h"

#include "shop/offers/StarterPackOffer.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferDisplay::Init(SpecialOffer& offer) {
    BaseSpecialOfferDisplay::Init(offer);
    // An index outside the list throws `std::out_of_range` here, before any variant is touched.
    SpecialOfferVariant& shown = *rewardVariants.at(static_cast<std::size_t>(offer.Content().shopVariant));
    // The one to show stays as it is: putting it to sleep only to wake it again would restart all below it.
    for (const auto& variant : rewardVariants) {
        if (variant != &shown)
            variant->SetActive(false);
    }
    ShowVariant(shown);
}

void SpecialOfferPerDayDisplay::Init(SpecialOffer& offer) {
    BaseSpecialOfferDisplay::Init(offer);
    ShowVariant(*rewardVariant);
}

void SpecialOfferPerDayDisplay::ShowOffersScheduleWindow() {
    WindowController::Instance()->ShowOffersScheduleWindow();
}

void StarterPackWindowDisplay::Init(SpecialOffer& offer) {
    BaseSpecialOfferDisplay::Init(offer);
    // The cast to a reference throws `std::bad_cast` for any other kind of offer, by which time
    // the base has already taken it.
    const auto& pack = dynamic_cast<const StarterPackOffer&>(offer);
    const bool unlimited = pack.StarterPackType() == StarterPackType::UnlimitedEnergyAndNoAds;
    (unlimited ? heroVariant : unlimitedVariant)->SetActive(false);
    ShowVariant(unlimited ? *unlimitedVariant : *heroVariant);
    lastChanceGroup->SetActive(pack.State().isLastDisplay);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
