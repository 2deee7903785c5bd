/*
 * Builds the shop page's four areas of offers and gives each grid the parent for its cards and the
 * function that makes them. No card is made here: the grids call those functions when they need
 * one. Timed and daily offers go into a carousel, permanent ones into a grid of tiles, and the
 * starter pack's banner straight into its area.
 */
#include "shop/view/offer_grids/OfferGridLayout.h"

#include "shop/view/offer_cards/OfferCardLayout.h"
#include "shop/view/offer_cards/SpecialOfferDisplays.h"
#include "shop/view/offer_cards/StarterPackDisplay.h"
#include "shop/view/offer_grids/ShopOfferGrids.h"
#include "shop/view/offer_grids/SpecialOffersGridSnap.h"
#include "shop/view/tiles/ShopTileLayout.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {
namespace {

/// Small enough for the neighbouring cards to peep in at the sides.
constexpr float CardGap = 8.f;

Node& BuildArea(Node& page, std::string name, std::string_view headingId) {
    Node& section = BuildShopSection(page, std::move(name), headingId);
    // Asleep before its grid is added, so that the grid's refresh on waking finds its parent and
    // card builder set.
    section.SetActive(false);
    return section;
}

void BuildCarousel(OffersCarousel& grid) {
    const auto scroll = Kit::ScrollRow(grid.GetNode(), "Carousel", CardGap, Kit::Size(Kit::Fill, OfferCardSize.y));
    // Without padding the first card starts at 0, which keeps the cards at whole multiples of the
    // snap's item size.
    scroll.content.Get<HorizontalLayoutGroup>()->padding = {};
    scroll.view.wheelStep = 0.f;
    grid.displayParent = scroll.content;
    grid.snap = scroll.node.Add<SpecialOffersGridSnap>();
    grid.snap->scrollRect = scroll.view;
    // The step from one card to the next includes the gap: 930 + 8 = 938, so the third card starts
    // at 1876.
    grid.snap->itemSize = OfferCardSize.x + CardGap;
}

} // namespace

Node& BuildStarterPackArea(Node& page) {
    Node& area = Kit::Box(page, "StarterPack", Kit::Size(Kit::Fill, Kit::Fit));
    area.SetActive(false);
    auto& grid = area.Add<ShopStarterPackGrid>();
    // The area is itself the banner's parent, so the minimum height that the grid sets lands on
    // the area.
    grid.displayParent = area;
    grid.displayPrefab = BuildUnlimitedPackBanner;
    grid.displayHeroPrefab = BuildHeroPackBanner;
    return area;
}

Node& BuildTimedOffersArea(Node& page) {
    Node& area = BuildArea(page, "TimedOffers", "shop_timed_offers");
    auto& grid = area.Add<ShopSpecialOffersGrid>();
    BuildCarousel(grid);
    // The return type has to be spelled out: a plain lambda would return the card by value instead
    // of a reference to it.
    grid.displayPrefab = [](Node& strip) -> auto& { return BuildOfferCard(strip, CardUse::Shop); };
    return area;
}

Node& BuildDailyOffersArea(Node& page) {
    Node& area = BuildArea(page, "DailyOffers", "shop_daily_offers");
    auto& grid = area.Add<ShopSpecialOffersPerDayGrid>();
    BuildCarousel(grid);
    grid.displayPrefab = [](Node& strip) -> auto& { return BuildPerDayOfferCard(strip, CardUse::Shop); };
    return area;
}

Node& BuildPermanentOffersArea(Node& page) {
    Node& area = BuildArea(page, "PermanentOffers", "shop_permanent_offers");
    auto& grid = area.Add<ShopSpecialOffersPermaGrid>();
    grid.tileLayout = Widgets::BuildTileGrid(area, "Tiles", 1, {1080.f - 2 * Theme::Margin, OfferCardSize.y});
    grid.displayParent = grid.tileLayout->GetNode();
    grid.displayPrefab = [](Node& tiles) -> auto& {
        auto& card = BuildOfferCard(tiles, CardUse::Shop);
        Widgets::AsTile(card.GetNode());
        return card;
    };
    return area;
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
