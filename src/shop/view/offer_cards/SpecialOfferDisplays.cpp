#include "shop/view/offer_cards/SpecialOfferDisplays.h"

#include "shop/offers/StarterPackOffer.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferDisplay::Init(SpecialOffer& offer) {
    BaseSpecialOfferDisplay::Init(offer);
    for (const auto& variant : rewardVariants)
        variant->SetActive(false);
    ShowVariant(*rewardVariants.at(static_cast<std::size_t>(offer.Content().shopVariant)));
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
    const auto& pack = dynamic_cast<const StarterPackOffer&>(offer);
    unlimitedVariant->SetActive(false);
    heroVariant->SetActive(false);
    ShowVariant(pack.StarterPackType() == StarterPackType::UnlimitedEnergyAndNoAds ? *unlimitedVariant : *heroVariant);
    lastChanceGroup->SetActive(pack.State().isLastDisplay);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
