#pragma once

#include "content/enums/RemoteEnums.h"
#include "shop/view/offer_grids/OffersGrid.h"

namespace Kestrun {
class TileLayoutGroup;
} // namespace Kestrun

namespace Kestrun::UI::MainMenu {
class SpecialOffersGridSnap;
}

namespace Kestrun::UI::MainMenu::SpecialOffers {

class StarterPackDisplay;

/// A list of offers that the player swipes through.
class OffersCarousel : public OffersListGrid {
public:
    Ref<SpecialOffersGridSnap> snap;

private:
    void ArrangeCards() const final;
};

/// The timed offers, the one that ends soonest first.
class ShopSpecialOffersGrid final : public OffersCarousel {
    std::vector<Ref<SpecialOffer>> OrderedOffers() const override;
};

/// Today's offers, after the mega pack.
class ShopSpecialOffersPerDayGrid final : public OffersCarousel {
    std::vector<Ref<SpecialOffer>> OrderedOffers() const override;
};

/// The offers that stand in the shop until they are bought.
class ShopSpecialOffersPermaGrid final : public OffersListGrid {
public:
    Ref<TileLayoutGroup> tileLayout;

private:
    std::vector<Ref<SpecialOffer>> OrderedOffers() const override;
    void ArrangeCards() const override;
};

/// The place of the starter pack's banner, which is made once.
class ShopStarterPackGrid final : public OffersGrid {
public:
    void Refresh() override;

    /// For the pack of unlimited energy and no ads, and for the heroes' packs.
    Template<StarterPackDisplay> displayPrefab;
    Template<StarterPackDisplay> displayHeroPrefab;

private:
    void MakeBanner(StarterPackType type);

    Ref<StarterPackDisplay> display;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
