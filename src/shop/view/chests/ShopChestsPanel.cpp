#include "shop/view/chests/ShopChestsPanel.h"

#include "content/assets/AssetsShop.h"
#include "data/rewards/ChestReward.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopManager.h"
#include "shop/view/ShopUI.h"
#include "shop/view/chests/ShopChestsTab.h"
#include "shop/view/tiles/ChestTsvShopItemContent.h"
#include "shop/view/tiles/ShopItemView.h"
#include "ui/rewards/ShopClick.h"
#include "ui/windows/WindowController.h"

#include <algorithm>
#include <memory>

namespace Kestrun {
namespace {

/// A tutorial chest that was rolled before is paid for and shown again, but not granted twice.
std::shared_ptr<ChestReward> ContentsOf(const ContentShop::ParsedChest& chest, CurrencySource source) {
    const auto& stored = GameData::TutorialData().LastChestReward();
    return chest.chestType == ChestType::Tutorial && stored ? stored : ChestReward::Open(chest, source);
}

} // namespace

// Not left to OnStart: a tutorial may put its own chest on a tile in the frame in which the page opens.
void ShopChestsPanel::OnCreate() {
    tabs.front()->SelectTab(0.f);
}

// The kind whose chests the tiles still hold, as on the page's first opening after they were bound while it was hidden,
// is only shown again: binding anew would give the tiles copies of the same rows and the same texts and pictures, and
// as a tile given another chest drops what was bound, nothing has listened to a tile's button since.
void ShopChestsPanel::ShowChests(ChestType type) {
    ShowArt(type);
    std::vector<const Chest*> rows;
    for (const Chest& chest : ContentShop::Instance().chests) {
        if (chest.chestType != type)
            continue;
        if (rows.size() < TileCount)
            rows.push_back(&chest);
        else
            Log::Error("The shop has no tile left for chest {}", chest.chestID);
    }
    if (StillShows(type, rows)) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            chestItems[i]->RefreshButton();
            chestItems[i]->ShowContent();
        }
    } else {
        currentActiveChests.clear();
        Shown bound{.type = type, .rows = rows, .contents = {}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Bind(*rows[i], *chestItems[i]);
            bound.contents.push_back(chestItems[i]->Content());
        }
        shown = std::move(bound);
    }
    for (std::size_t i = 0; i < TileCount; ++i)
        chestItems[i]->SetActive(i < currentActiveChests.size());
    RefreshChestsLabels();
}

bool ShopChestsPanel::StillShows(ChestType type, const std::vector<const Chest*>& rows) const {
    if (!shown || shown->type != type || shown->rows != rows)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (chestItems[i]->Content() != shown->contents[i])
            return false;
    }
    return true;
}

void ShopChestsPanel::ShowArt(ChestType type) const {
    const auto* art = AssetsShop::Instance().GetChestTypeAsset(type);
    if (!art) {
        Log::Error("Chest type {} has no art", static_cast<int>(type));
        return;
    }
    border->SetSprite(art->specialOfferBorder);
    border->SetColor(art->specialOfferBorderColor);
    background1->SetSprite(art->specialOfferBackground1);
    background2->SetSprite(art->specialOfferBackground2);
}

void ShopChestsPanel::ChestInit(const Chest& chest, ShopItemView& tile) {
    shown.reset();
    Bind(chest, tile);
}

void ShopChestsPanel::Bind(const Chest& chest, ShopItemView& tile) {
    currentActiveChests.push_back(chest);
    // The tile takes a copy of its action at every refresh, so that the action shares the row instead of copying it.
    auto row = std::make_shared<const Chest>(chest);
    tile.Init(std::make_shared<ChestTsvShopItemContent>(row, [this, row] { OpenChest(*row); }));
}

void ShopChestsPanel::RefreshChestsLabels() const {
    // A label that all the chests share is shown once.
    const bool shared = std::ranges::adjacent_find(currentActiveChests, std::not_equal_to{}, &Chest::chestLabel) ==
                        currentActiveChests.end();
    for (std::size_t i = 0; i < TileCount; ++i) {
        const bool shown = i < currentActiveChests.size() && (i == 0 || !shared);
        chestLabels[i]->SetActive(shown);
        if (!shown)
            continue;
        const Chest& chest = currentActiveChests[i];
        Node& badge = chestLabels[i]->Child(0);
        badge.SetActive(!chest.chestLabel.empty());
        if (badge.IsActiveSelf())
            badge.GetInChildren<Text>(IncludeInactive::Yes)->SetText(chest.ChestLabelTranslation());
    }
}

void ShopChestsPanel::RefreshItemsButtons() const {
    for (const auto& tile : chestItems)
        tile->RefreshButton();
}

void ShopChestsPanel::OpenChest(const Chest& chest) {
    ShopUI::Instance()->ChestPopup(chest, [self = Ref<ShopChestsPanel>(*this), chest] {
        if (self)
            self->OnOpenChest(chest);
    });
}

void ShopChestsPanel::OnOpenChest(const Chest& chest) const {
    // What a key chest holds counts as generated, also when hard currency stood in for the keys.
    const auto source = chest.IsKeyOpenable() ? CurrencySource::Generated : CurrencySource::Bought;
    std::shared_ptr<ChestReward> contents;
    {
        // The price and what the chest holds are saved together, before its window shows them.
        const GameData::OneSave oneSave;
        const bool paid = TryPayFor(chest);
        RefreshItemsButtons();
        if (!paid)
            return;
        contents = ContentsOf(chest, source);
    }
    ShopClick::SetPosition(GetNode().Position());
    WindowController::Instance()->Show_ChestOpenWindow(chest, source, std::move(contents));
}

bool ShopChestsPanel::TryPayFor(const Chest& chest) {
    if (CanOpenChestForFree(chest)) {
        PlayerSettings::ResetFreeChestTimer(chest.chestID);
        AnalyticsManager::SendAllStepsEvent(AllStepsEventType::CollectFreeItem);
        return true;
    }
    ShopManager& shop = *ShopManager::Instance();
    if (CanOpenChestForKey(chest))
        return shop.TryToPurchase(CurrencyType::Key, chest.chest_key_cost);
    if (CanOpenChestForSoft(chest))
        return shop.TryToPurchase(CurrencyType::Soft, chest.chest_soft_cost);
    const bool soldOnlyForSoft = chest.chest_soft_cost > 0 && !chest.IsHardOpenable();
    return !soldOnlyForSoft && shop.TryToPurchase(CurrencyType::Hard, chest.chest_hard_cost);
}

bool ShopChestsPanel::CanOpenChestForFree(const Chest& chest) {
    return chest.IsFreeOpenable() && chest.TimeLeft() <= TimeSpan();
}

bool ShopChestsPanel::CanOpenChestForKey(const Chest& chest) {
    return chest.IsKeyOpenable() && ShopManager::Instance()->PurchasePossible(CurrencyType::Key, chest.chest_key_cost);
}

bool ShopChestsPanel::CanOpenChestForSoft(const Chest& chest) {
    return chest.chest_soft_cost > 0 &&
           ShopManager::Instance()->PurchasePossible(CurrencyType::Soft, chest.chest_soft_cost);
}

void ShopChestsPanel::ActionShowChancesInfo() const {
    if (!currentActiveChests.empty())
        WindowController::Instance()->ShowChestContentsInfo(currentActiveChests.back());
}

void ShopChestsPanel::ToggleAllButtonLockExpect(bool shouldLock, const ShopItemView* except) const {
    for (const auto& tile : chestItems) {
        if (tile.Get() != except)
            tile->ToggleButtonLock(shouldLock);
    }
    ToggleAllShopChestsTabLock(shouldLock);
    buttonInfo->SetInteractable(!shouldLock);
}

void ShopChestsPanel::ToggleAllShopChestsTabLock(bool shouldLock) const {
    for (const auto& tab : tabs)
        tab->ToggleTabLock(shouldLock);
}

} // namespace Kestrun
