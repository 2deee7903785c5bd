/*
 * Builds the shop page's node tree and gives the `ShopUI` on its scroll node the references it
 * works through. The sections go into one vertical list, so the order of the build calls in
 * `BuildShopUI` is their order on the page. Only the frame is made here: the pack tiles stay
 * without content until `ShopUI` binds catalogue rows to them.
 */
#include "shop/view/ShopLayout.h"

#include "screens/chests/promo/PromoChestLayout.h"
#include "shop/view/ShopPackGrids.h"
#include "shop/view/ShopUI.h"
#include "shop/view/ad_rewards/AdRewardLayout.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/chests/ShopChestsLayout.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/energy/EnergyLayout.h"
#include "shop/view/energy/EnergyPanel.h"
#include "shop/view/offer_grids/OfferGridLayout.h"
#include "shop/view/tiles/ShopItemView.h"
#include "shop/view/tiles/ShopTileLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/top_bar/NoAdsView.h"
#include "ui/menu/top_bar/TopBarLayout.h"
#include "ui/widgets/ScrollRectExtensions.h"

namespace Kestrun {
namespace {

constexpr float SectionGap = 44.f;

// Numbers start at 1, so "HardPack" with a count of 6 gives "HardPack1" to "HardPack6". The
// returned order matters: `ShopUI::Stock` pairs the tile at index 0 with the first matching
// catalogue row, and so on.
std::vector<Ref<ShopItemView>> BuildPacks(Node& section, std::string_view name, int count, Theme::Tone tone) {
    Node& grid = Kit::Grid(section, PackTileSize, 3);
    grid.Get<GridLayoutGroup>()->spacing.y = 40.f;
    std::vector<Ref<ShopItemView>> tiles;
    for (int number = 1; number <= count; ++number)
        tiles.emplace_back(BuildPackTile(grid, fmt::format("{}{}", name, number), tone));
    return tiles;
}

// The counts cap what can be sold, as a catalogue row without a tile is not shown.
// `ShopUI::ScrollToHard` also relies on the hard packs standing three to a row.
void BuildCatalogue(Node& list, ShopUI& shop) {
    Node& hard = BuildShopSection(list, "HardPacks", "shop_hard_packs");
    hard.Add<ShopHardGrid>();
    shop.hardItems = BuildPacks(hard, "HardPack", 6, Theme::Tone::Blue);

    Node& soft = BuildShopSection(list, "SoftPacks", "shop_soft_packs");
    soft.Add<ShopSoftGrid>();
    shop.softItems = BuildPacks(soft, "SoftPack", 3, Theme::Tone::Gold);

    shop.xpBoostItem = BuildXpBoostTile(BuildShopSection(list, "Boosts", "shop_boosts"));
}

} // namespace

ShopUI& BuildShopUI(Node& page) {
    using namespace UI::MainMenu::SpecialOffers;
    const auto scroll = Kit::ScrollColumn(BuildPageArea(page), "ShopList", SectionGap);
    Node& list = scroll.content;
    list.Get<VerticalLayoutGroup>()->padding = Padding::Symmetric(Theme::Margin, SectionGap);

    // `ShopUI::OnEnable` uses the tiles and panels that are only filled in below, so it must not
    // run before this function returns.
    auto& shop = scroll.node.Add<ShopUI>();
    shop.scrollViewHelper = scroll.node.Add<ScrollViewHelper>();
    shop.scrollViewHelper->scrollRect = scroll.view;

    BuildShopPromoChestPanel(list);
    // The top bar's no-ads button leads to this page, so the offer is in view when it opens.
    shop.noAdsOffer = BuildNoAdsOffer(list);
    shop.starterPackGrid = BuildStarterPackArea(list);
    shop.specialOffersGrid = BuildTimedOffersArea(list);
    shop.chestsPanel = BuildShopChestsPanel(BuildShopSection(list, "Chests", "shop_chests"));
    shop.adRewardPanel = UI::MainMenu::AdRewards::BuildAdRewardPanel(list);
    shop.specialOffersPerDayGrid = BuildDailyOffersArea(list);
    shop.energyPanel = BuildEnergyPanel(list);
    BuildCatalogue(list, shop);
    shop.specialOffersPermaGrid = BuildPermanentOffersArea(list);
    return shop;
}

} // namespace Kestrun
