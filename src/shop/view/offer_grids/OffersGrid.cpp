#include "shop/view/offer_grids/OffersGrid.h"

#include "engine/widgets/layout/Layout.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"

#include <algorithm>

namespace Kestrun::UI::MainMenu::SpecialOffers {

void OffersGrid::OnEnable() {
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { Refresh(); });
    refreshed = false;
    Refresh();
}

void OffersGrid::OnLateUpdate() {
    if (!std::exchange(refreshed, true))
        RefreshAtFirstFrameEnd();
}

// Filling a card may announce a change of the offers, and so run this again from within.
void OffersListGrid::Refresh() {
    const bool firstShowing = !std::exchange(shown, true);
    const auto offers = OrderedOffers();
    // A card made ahead wakes where a new one would be made, so that the components start in the same order.
    for (; cardsAhead > 0 && displays.size() - cardsAhead < offers.size(); --cardsAhead)
        displays[displays.size() - cardsAhead]->SetActive(true);
    while (displays.size() < offers.size())
        displays.emplace_back(displayPrefab.Instantiate(*displayParent));

    for (std::size_t i = 0; i < displays.size(); ++i) {
        if (i < offers.size())
            displays[i]->Init(*offers[i]);
        displays[i]->SetActive(i < offers.size());
    }
    // Cards arranged ahead for these very offers are in place already, and the refresh at the end of this frame lays
    // the page out and arranges them again before anything is drawn. Laying the whole page out now, while most of it
    // is still waking, would only be done again.
    foundArranged = firstShowing && ArrangedAheadFor(offers);
    if (foundArranged)
        return;
    Layout::Flush();
    ArrangeCards();
}

// The cards were filled in this frame for the same offers, and any change to the offers since would have refreshed
// the area again: filling them once more would give what they show. What waited for the page's layout is arranging
// them in the room that it gives.
void OffersListGrid::RefreshAtFirstFrameEnd() {
    if (!std::exchange(foundArranged, false) || !ArrangedAheadFor(OrderedOffers())) {
        Refresh();
        return;
    }
    Layout::Flush();
    ArrangeCards();
}

bool OffersListGrid::ArrangedAheadFor(const std::vector<Ref<SpecialOffer>>& offers) const {
    return std::ranges::equal(offers, arrangedAhead, {}, &Ref<SpecialOffer>::Get, &Ref<SpecialOffer>::Get);
}

bool OffersListGrid::FillCardAhead() {
    const auto offers = OrderedOffers();
    const std::size_t count = std::min(offers.size(), displays.size());
    if (shown || cardsFilled >= count)
        return false;
    SpecialOffer& offer = *offers[cardsFilled];
    if (offer.Displayed() || offer.Permanent()) {
        BaseSpecialOfferDisplay& card = *displays[cardsFilled];
        card.Init(offer);
        card.MakeSparkleAhead();
    }
    ++cardsFilled;
    return true;
}

void OffersListGrid::ShowCardsAhead() {
    if (shown)
        return;
    const std::size_t needed = OrderedOffers().size();
    for (std::size_t i = 0; i < displays.size(); ++i)
        displays[i]->SetActive(i < needed);
}

void OffersListGrid::ArrangeAhead() {
    if (shown)
        return;
    arrangedAhead = OrderedOffers();
    ArrangeCards();
}

bool OffersListGrid::MakeCardAhead() {
    const auto offers = OrderedOffers();
    if (displays.size() >= offers.size())
        return false;
    displays.emplace_back(displayPrefab.Instantiate(*displayParent))->SetActive(false);
    ++cardsAhead;
    return true;
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
