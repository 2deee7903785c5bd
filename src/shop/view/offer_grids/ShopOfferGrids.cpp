/*
 * Decides which offers each area shows, in what order, and how their cards are arranged. The list
 * areas only supply the order and the arranging, and `OffersListGrid` does the rest. The starter
 * pack's area has a single banner and so refreshes by itself.
 */
#include "shop/view/offer_grids/ShopOfferGrids.h"

#include "engine/widgets/layout/LayoutElement.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_cards/StarterPackDisplay.h"
#include "shop/view/offer_grids/SpecialOffersGridSnap.h"
#include "ui/widgets/TileLayoutGroup.h"

#include <algorithm>

namespace Kestrun::UI::MainMenu::SpecialOffers {

void OffersCarousel::ArrangeCards() const {
    snap->UpdateActiveItems();
}

std::vector<Ref<SpecialOffer>> ShopSpecialOffersGrid::OrderedOffers() const {
    auto offers = SpecialOffersManager::Instance()->DisplayedSpecialOffers();
    // The offer that ends soonest comes first, and those ending together keep the manager's order.
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->EndTime(); });
    return offers;
}

// Every weekday's offer is also Sunday's, so among themselves they keep the order of the content.
std::vector<Ref<SpecialOffer>> ShopSpecialOffersPerDayGrid::OrderedOffers() const {
    auto offers = SpecialOffersManager::Instance()->SpecialOffersPerDay();
    // Moves mega packs to the front without disturbing the rest: day, mega, other day becomes
    // mega, day, other day.
    std::ranges::stable_partition(offers, [](const auto& offer) { return offer->IsMegaPack(); });
    return {offers.begin(), offers.end()};
}

std::vector<Ref<SpecialOffer>> ShopSpecialOffersPermaGrid::OrderedOffers() const {
    return SpecialOffersManager::Instance()->PermanentSpecialOffers();
}

void ShopSpecialOffersPermaGrid::ArrangeCards() const {
    tileLayout->RebuildLayout();
}

void ShopStarterPackGrid::Refresh() {
    const auto& pack = SpecialOffersManager::Instance()->StarterPackOffer();
    if (!pack)
        return;
    // Made at the first refresh that finds a pack, and used again afterwards.
    if (!display)
        MakeBanner(pack->StarterPackType());
    // A pack that has run out is hidden unfilled, as filling it could make its countdown report
    // the timeout from within this refresh.
    if (pack->Displayed())
        display->Init(*pack);
    display->SetActive(pack->Displayed());
    Layout::Flush();
}

void ShopStarterPackGrid::MakeBanner(StarterPackType type) {
    constexpr float Leeway = 50.f;
    display = (type == StarterPackType::UnlimitedEnergyAndNoAds ? displayPrefab : displayHeroPrefab)
                  .Instantiate(*displayParent);
    // A banner 320 high makes the area ask for at least 370.
    displayParent->GetOrAdd<LayoutElement>().SetMinHeight(display->DisplayNode().Size().y + Leeway);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
