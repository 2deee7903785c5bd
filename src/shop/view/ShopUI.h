#pragma once

#include "content/ContentShop.h"
#include "core/Controller.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrun {

class EnergyPanel;
class NoAdsView;
class ScrollViewHelper;
class ShopChestsPanel;
class ShopItemContent;
class ShopItemView;
namespace UI::MainMenu::AdRewards {
class AdRewardPanel;
}

/// The contents of the shop page. It puts the catalogue on the tiles, asks before currency is spent, and lets the
/// tutorials steer the page. `Instance()` is none until the page has first been opened.
class ShopUI final : public Core::Controller<ShopUI> {
public:
    using Action = std::function<void()>;
    using Offer = ContentShop::ParsedOffer;

    /// Binds the tiles and fills the energy panel and the no-ads offer as opening the page first does, while it is
    /// still hidden, so that it opens with their texts set. Does nothing once the page has been opened; opening it
    /// fills them again.
    void StockAhead();
    /// Lays the page out while it is still hidden, with the areas of offers and their cards shown as it will first
    /// show them, so that its texts can be set in their boxes ahead. The caller puts back which nodes are active.
    /// Does nothing once the page has been opened, which lays it out again.
    void LayOutAhead();

    void Refresh() const;
    /// Shows those areas of special offers that have something to show.
    void RefreshSpecials() const;

    /// Runs `onConfirm` at once unless hard currency has to stand in for keys.
    void ChestPopup(const ContentShop::ParsedChest& chest, Action onConfirm);
    static void ChestConfirmationPopup(const ContentShop::ParsedChest& chest, Action onConfirm);
    /// Confirming runs the action, if there is one, and leads to the hard-currency packs.
    void NotEnoughCurrencyPopup(Action confirmAction = {});

    // These take rows of the content.
    static void SoftConfirmationPopup(const Offer& row);
    static void XpBoostConfirmationPopup(const Offer& row);
    static void HardConfirmationPopup(const Offer& row);
    /// These two are paid in hard currency, and do nothing if that is short.
    static void BuySoft(const Offer& row);
    static void BuyXpBoost(const Offer& row);
    static void BuyHard(const Offer& row);

    /// Uses up one of the player's boosts.
    static void ActivateXpBoost();

    void ScrollToHard() const;
    /// Brings the chests into the upper half of the page.
    void ScrollToChest() const;
    /// Whether the page can be dragged.
    void ScrollActive(bool active) const;
    ShopItemView& GetChest(int index) const;
    /// The energy refills and the special offers are never locked.
    void ToggleAllButtonLockExpect(bool shouldLock, const ShopItemView* except) const;

    /// In two rows of three.
    std::vector<Ref<ShopItemView>> hardItems;
    std::vector<Ref<ShopItemView>> softItems;
    Ref<ShopItemView> xpBoostItem;
    Ref<Node> starterPackGrid;
    Ref<Node> specialOffersGrid;
    Ref<Node> specialOffersPermaGrid;
    Ref<Node> specialOffersPerDayGrid;
    Ref<ShopChestsPanel> chestsPanel;
    Ref<EnergyPanel> energyPanel;
    Ref<NoAdsView> noAdsOffer;
    Ref<ScrollViewHelper> scrollViewHelper;
    Ref<UI::MainMenu::AdRewards::AdRewardPanel> adRewardPanel;

private:
    void OnEnable() override;

    /// What a tile was given while the page was hidden, until the page first opens.
    struct Stocked {
        const ShopItemView* tile;
        const Offer* row;
        std::shared_ptr<const ShopItemContent> content;
    };
    using ContentOf = std::function<std::shared_ptr<ShopItemContent>(const Offer&)>;

    /// The catalogue's rows for each kind of tile, in its order, as found for a price variant.
    struct RowsForSale {
        int variant = 0;
        std::vector<const Offer*> hard;
        std::vector<const Offer*> soft;
        std::vector<const Offer*> xpBoost;
    };

    const RowsForSale& Catalogue();
    void StockAll();
    void StockHardPacks(const std::vector<const Offer*>& rows);
    void StockSoftPacks(const std::vector<const Offer*>& rows);
    void StockXpBoost(const std::vector<const Offer*>& rows);
    void Stock(const std::vector<Ref<ShopItemView>>& tiles, const std::vector<const Offer*>& rows,
               const ContentOf& contentOf);
    std::vector<Ref<ShopItemView>> PackTiles() const;
    void SettleLayout() const;

    bool stockingAhead = false;
    std::vector<Stocked> stockedAhead;
    std::optional<RowsForSale> catalogue;
};

} // namespace Kestrun
