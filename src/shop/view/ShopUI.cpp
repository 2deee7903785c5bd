/*
 * Runs the shop page: it finds the catalogue rows for each kind of tile, binds them, and carries a
 * tap through a confirmation to the purchase. `StockAll` does the binding, either ahead of time
 * from `StockAhead` or from `OnEnable`, and `stockedAhead` lets the first opening reuse what was
 * bound ahead. After that, changes of balance or offers only refresh buttons and areas. Tiles and
 * popups hold references to rows in `ContentShop`, so those rows have to stay in place while the
 * page or a popup can use them.
 */
#include "shop/view/ShopUI.h"

#include "content/remote/RemoteConfig.h"
#include "data/save/GameData.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/chests/ShopChestsTab.h"
#include "shop/view/energy/EnergyPanel.h"
#include "shop/view/offer_grids/OffersGrid.h"
#include "shop/view/tiles/ShopItemView.h"
#include "shop/view/tiles/XpBoostShopItemContent.h"
#include "ui/menu/top_bar/NoAdsView.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/rewards/ShopClick.h"
#include "ui/widgets/ScrollRectExtensions.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <optional>

namespace Kestrun {
namespace {

using Offer = ShopUI::Offer;

/// Of every price variant when none is given.
std::vector<const Offer*> RowsWith(std::string_view word, std::optional<int> variant) {
    // The word may stand anywhere in `shop_id`, and the rows keep the catalogue's order, which
    // decides the tile each one gets. The pointers lead into `ContentShop`'s own list.
    std::vector<const Offer*> rows;
    for (const Offer& row : ContentShop::Instance().offers) {
        if (row.shop_id.find(word) != std::string::npos && (!variant || row.ab_test == *variant))
            rows.push_back(&row);
    }
    return rows;
}

void Ask(std::string question, ShopUI::Action onConfirm) {
    WindowController::Instance()->Show_ConfirmationWindow(std::move(question), std::move(onConfirm));
}

// The check and the debit both use this whole number, so they agree on the price; a fraction in
// the row would be dropped.
int HardCost(const Offer& row) {
    return static_cast<int>(row.cost_money);
}

} // namespace

void ShopUI::OnEnable() {
    // Has to come before the records are cleared, since `Stock` looks in them for tiles that need
    // no new binding.
    StockAll();
    // From now on every opening binds the tiles anew.
    stockedAhead.clear();
    Refresh();
    subscriptions += ShopManager::OnCurrencyBalanceChanged.Subscribe([this](CurrencyType, int) { Refresh(); });
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { RefreshSpecials(); });
}

void ShopUI::StockAhead() {
    if (HasInstance())
        return;
    // With no records left, `Stock` binds every tile that has a row again, and a second call
    // before the opening records no tile twice.
    stockedAhead.clear();
    stockingAhead = true;
    StockAll();
    stockingAhead = false;
    // Opens on the first tab's chests, so the panel must have at least one tab.
    chestsPanel->ShowChests(chestsPanel->tabs.front()->ChestType());
    energyPanel->Refresh();
    noAdsOffer->Refresh();
}

void ShopUI::LayOutAhead() {
    if (HasInstance())
        return;
    // On a hidden page this only shows and hides nodes.
    RefreshSpecials();
    std::vector<UI::MainMenu::SpecialOffers::OffersListGrid*> grids;
    // Areas without an `OffersListGrid` are passed over, as they have no cards to prepare here.
    for (const auto& area : {specialOffersGrid, specialOffersPerDayGrid, specialOffersPermaGrid}) {
        if (auto* grid = area->Get<UI::MainMenu::SpecialOffers::OffersListGrid>())
            grids.push_back(grid);
    }
    for (auto* grid : grids)
        grid->ShowCardsAhead();
    // A grid arranges its cards in the room that the page gives it, and they are laid out inside once placed.
    Node& content = *scrollViewHelper->scrollRect->content;
    Layout::RebuildHidden(content);
    for (auto* grid : grids)
        grid->ArrangeAhead();
    Layout::RebuildHidden(content);
}

// The rows never move, so they are looked for again only for another price variant.
const ShopUI::RowsForSale& ShopUI::Catalogue() {
    const int variant = static_cast<int>(RemoteConfig::BundlePrices());
    // Soft packs are taken whatever their `ab_test` says, the others only for the current variant.
    // If the variant goes from 0 to 1, all three lists are looked up again, and a reference
    // returned earlier then shows the new rows.
    if (!catalogue || catalogue->variant != variant)
        catalogue = RowsForSale{.variant = variant,
                                .hard = RowsWith("hard", variant),
                                .soft = RowsWith("soft", std::nullopt),
                                .xpBoost = RowsWith("xp_boost", variant)};
    return *catalogue;
}

void ShopUI::StockAll() {
    const RowsForSale& rows = Catalogue();
    StockHardPacks(rows.hard);
    StockSoftPacks(rows.soft);
    StockXpBoost(rows.xpBoost);
}

// The store has its own confirmation.
void ShopUI::StockHardPacks(const std::vector<const Offer*>& rows) {
    // `row` is the catalogue's own entry, not an element of `rows`, so the callback may keep a
    // reference to it after the lists of pointers are rebuilt. The last action is empty because
    // real money is not a balance that the game could find short.
    Stock(hardItems, rows, [](const Offer& row) {
        return std::make_shared<ShopTsvShopItemContent>(row, [&row] { BuyHard(row); }, Action());
    });
}

void ShopUI::StockSoftPacks(const std::vector<const Offer*>& rows) {
    Stock(softItems, rows, [this](const Offer& row) {
        return std::make_shared<ShopTsvShopItemContent>(
            row, [&row] { SoftConfirmationPopup(row); }, [this] { NotEnoughCurrencyPopup(); });
    });
}

void ShopUI::StockXpBoost(const std::vector<const Offer*>& rows) {
    // There is a single tile, so only the first matching row is sold.
    Stock({xpBoostItem}, rows, [this](const Offer& row) {
        return std::make_shared<XpBoostShopItemContent>(
            row, [&row] { XpBoostConfirmationPopup(row); }, [this] { NotEnoughCurrencyPopup(); }, ActivateXpBoost);
    });
}

// Rows beyond the tiles are not sold, and tiles beyond the rows are hidden. On the page's first opening, a tile that
// still holds what was bound to it ahead from the same row only shows it again: binding it anew would give it the same
// texts and picture, its listener, the only one on its button, would stay where it is, and it draws its button as it
// wakes with the page, before anything can change what it shows.
void ShopUI::Stock(const std::vector<Ref<ShopItemView>>& tiles, const std::vector<const Offer*>& rows,
                   const ContentOf& contentOf) {
    // `rows.size()` is the index of the first tile left over: with 4 rows for the 6 hard packs it
    // names "HardPack5", and the loop hides that one and "HardPack6".
    if (rows.size() < tiles.size())
        Log::Warning("The catalogue has no row for {}", tiles[rows.size()]->GetNode().Path());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        ShopItemView& tile = *tiles[i];
        tile.SetActive(i < rows.size());
        if (i >= rows.size())
            continue;
        // The row differs if the price variant changed since the tile was stocked, and the content
        // differs if something else was bound to it; either way the tile is bound anew. The record
        // shares ownership of the content, so its address cannot be reused by another while they
        // are compared.
        const auto ahead = std::ranges::find(stockedAhead, &tile, &Stocked::tile);
        if (ahead != stockedAhead.end() && ahead->row == rows[i] && ahead->content == tile.Content()) {
            tile.ShowContent();
            continue;
        }
        tile.Init(contentOf(*rows[i]));
        if (stockingAhead)
            stockedAhead.push_back({&tile, rows[i], tile.Content()});
    }
}

// Binds nothing, so it can run on every change of balance; a change of price variant reaches the
// tiles only through `StockAll`.
void ShopUI::Refresh() const {
    for (const auto& tile : PackTiles())
        tile->RefreshButton();
    xpBoostItem->RefreshButton();
    chestsPanel->RefreshItemsButtons();
    energyPanel->Refresh();
    RefreshSpecials();
}

void ShopUI::RefreshSpecials() const {
    const SpecialOffersManager& offers = *SpecialOffersManager::Instance();
    specialOffersGrid->SetActive(!offers.DisplayedSpecialOffers().empty());
    specialOffersPermaGrid->SetActive(!offers.PermanentSpecialOffers().empty());
    specialOffersPerDayGrid->SetActive(!offers.SpecialOffersPerDay().empty());
    starterPackGrid->SetActive(offers.IsStarterPackActive());
}

void ShopUI::ChestPopup(const ContentShop::ParsedChest& chest, Action onConfirm) {
    const ShopManager& shop = *ShopManager::Instance();
    // Take a chest for 2 keys or 60 hard. With 5 keys it goes ahead at once; with no keys and 100
    // hard it asks first; with no keys and 10 hard it reports too little currency. A hard cost of
    // 0 leaves nothing to confirm, so keys are not required here.
    if (shop.PurchasePossible(CurrencyType::Key, chest.chest_key_cost) || chest.chest_hard_cost == 0)
        onConfirm();
    else if (shop.PurchasePossible(CurrencyType::Hard, chest.chest_hard_cost))
        ChestConfirmationPopup(chest, std::move(onConfirm));
    else
        NotEnoughCurrencyPopup();
}

void ShopUI::ChestConfirmationPopup(const ContentShop::ParsedChest& chest, Action onConfirm) {
    Ask(Translate("purchase_chest_confirm", chest.chest_hard_cost), std::move(onConfirm));
}

void ShopUI::NotEnoughCurrencyPopup(Action confirmAction) {
    // The window may outlast the page, so it holds a `Ref` and scrolls only if the page is still
    // there. `confirmAction` runs in either case, and before the scrolling.
    Ask(Translate("shop_not_enough"), [self = Ref<ShopUI>(*this), confirmAction = std::move(confirmAction)] {
        if (confirmAction)
            confirmAction();
        if (self)
            self->ScrollToHard();
    });
}

void ShopUI::SoftConfirmationPopup(const Offer& row) {
    Ask(Translate("purchase_soft_confirm", row.soft_amount, row.cost_money), [&row] { BuySoft(row); });
}

void ShopUI::XpBoostConfirmationPopup(const Offer& row) {
    Ask(Translate("purchase_boost_confirm", row.cost_money), [&row] { BuyXpBoost(row); });
}

void ShopUI::HardConfirmationPopup(const Offer& row) {
    // The price comes from the store by `bundle_id`, while `BuyHard` orders by `shop_id`;
    // `StoreManager` knows the product by both.
    Ask(Translate("purchase_hard_confirm", row.hard_amount, StoreManager::Instance()->GetPriceText(row.bundle_id)),
        [&row] { BuyHard(row); });
}

void ShopUI::BuySoft(const Offer& row) {
    ShopManager& shop = *ShopManager::Instance();
    // Checked again here because the balance may have changed while the question was open.
    if (!shop.PurchasePossible(CurrencyType::Hard, HardCost(row)))
        return;
    shop.CreditBalance(CurrencyType::Soft, row.soft_amount, CurrencySource::Bought);
    shop.DebitBalance(CurrencyType::Hard, HardCost(row));
    if (const auto& flyIn = ObjectReceiveAnimation::Instance())
        flyIn->PlayFromScreenCamera(ShopClick::Position(), AnimTarget::SOFT);
}

void ShopUI::BuyXpBoost(const Offer& row) {
    ShopManager& shop = *ShopManager::Instance();
    if (!shop.PurchasePossible(CurrencyType::Hard, HardCost(row)))
        return;
    // Grants one of the row's first boost. `at` fails on a row without boosts before anything is
    // debited.
    GameData::AccountData().ConsumablesData().AddConsumable(row.XpBoostsIds().at(0), 1);
    shop.DebitBalance(CurrencyType::Hard, HardCost(row));
}

void ShopUI::BuyHard(const Offer& row) {
    ShopManager::Instance()->MakePurchase(row.shop_id);
}

void ShopUI::ActivateXpBoost() {
    // Always the one `BoostID`, whichever row the tile shows. Saving comes after both changes, so
    // that the running boost and the smaller stock are written together.
    GameData::AccountData().BoostsData().ActivateBoost(XpBoostShopItemContent::BoostID);
    GameData::AccountData().ConsumablesData().RemoveConsumable(XpBoostShopItemContent::BoostID);
    GameData::Save();
    AnalyticsManager::SendEvent("consumable_0_used");
}

void ShopUI::ScrollToHard() const {
    constexpr std::size_t FirstOfSecondRow = 3;
    SettleLayout();
    // Tiles 0 and 3 stand one above the other, so their midpoint lies between the two rows:
    // heights of 900 and 500 give 700. `at` needs at least four hard tiles.
    scrollViewHelper->ScrollTo(
        (hardItems.front()->GetNode().Position() + hardItems.at(FirstOfSecondRow)->GetNode().Position()) / 2.f, true);
}

void ShopUI::ScrollToChest() const {
    SettleLayout();
    const Node& panel = chestsPanel->GetNode();
    // Aims a full panel size away from the panel's own position, so that the panel does not end up
    // in the middle of the view: at height 1000 and 600 tall, the target is 400.
    scrollViewHelper->ScrollTo(panel.Position() - panel.WorldRect().Size(), true);
}

void ShopUI::ScrollActive(bool active) const {
    scrollViewHelper->scrollRect->SetEnabled(active);
}

ShopItemView& ShopUI::GetChest(int index) const {
    return chestsPanel->GetChest(index);
}

void ShopUI::ToggleAllButtonLockExpect(bool shouldLock, const ShopItemView* except) const {
    // Tiles are compared by address, so a null `except` leaves out none of the packs.
    for (const auto& tile : PackTiles()) {
        if (tile.Get() != except)
            tile->ToggleButtonLock(shouldLock);
    }
    chestsPanel->ToggleAllButtonLockExpect(shouldLock, except);
    adRewardPanel->ToggleAllButtonLock(shouldLock);
    xpBoostItem->ToggleButtonLock(shouldLock);
}

std::vector<Ref<ShopItemView>> ShopUI::PackTiles() const {
    // Copies the list of references, not the tiles, so appending the soft packs leaves `hardItems`
    // as it was.
    auto tiles = hardItems;
    tiles.insert(tiles.end(), softItems.begin(), softItems.end());
    return tiles;
}

// In the frame in which the page opens, nothing on it has a place yet.
void ShopUI::SettleLayout() const {
    // Both scrolling methods call this before they read positions, which would otherwise not be
    // set yet.
    Layout::RebuildNow(*scrollViewHelper->scrollRect->content);
}

} // namespace Kestrun
