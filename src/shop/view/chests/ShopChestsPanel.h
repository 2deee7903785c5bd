#pragma once

#include "content/ContentShop.h"
#include "utility/Prelude.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Kestrun {

class ShopChestsTab;
class ShopItemContent;
class ShopItemView;

/// Sells chests: tabs choose a kind, and up to three tiles show the chests of that kind.
class ShopChestsPanel final : public Component {
public:
    using Chest = ContentShop::ParsedChest;
    static constexpr std::size_t TileCount = 3;

    void ShowChests(ChestType type);
    /// Has a tile sell a chest. The row is copied, so it need not be one of the content.
    void ChestInit(const Chest& chest, ShopItemView& tile);
    void RefreshChestsLabels() const;
    void RefreshItemsButtons() const;
    ShopItemView& GetChest(int index) const { return *chestItems.at(static_cast<std::size_t>(index)); }

    /// Asks first if it costs hard currency. A chest that cannot be paid for stays shut.
    void OpenChest(const Chest& chest);
    static bool CanOpenChestForFree(const Chest& chest);
    static bool CanOpenChestForKey(const Chest& chest);
    static bool CanOpenChestForSoft(const Chest& chest);

    /// Opens the drop rates at the chest that was bound last.
    void ActionShowChancesInfo() const;

    void ToggleAllButtonLockExpect(bool shouldLock, const ShopItemView* except) const;
    void ToggleAllShopChestsTabLock(bool shouldLock) const;

    std::array<Ref<ShopItemView>, TileCount> chestItems;
    /// The first child of each is its badge.
    std::array<Ref<Node>, TileCount> chestLabels;
    Ref<Button> buttonInfo;
    std::vector<Ref<ShopChestsTab>> tabs;
    Ref<Image> border;
    Ref<Image> background1;
    Ref<Image> background2;

private:
    void OnCreate() override;

    /// What `ShowChests` bound last, until a tile is given another chest.
    struct Shown {
        ChestType type;
        std::vector<const Chest*> rows;
        std::vector<std::shared_ptr<const ShopItemContent>> contents;
    };

    bool StillShows(ChestType type, const std::vector<const Chest*>& rows) const;
    void Bind(const Chest& chest, ShopItemView& tile);
    void ShowArt(ChestType type) const;
    void OnOpenChest(const Chest& chest) const;
    static bool TryPayFor(const Chest& chest);

    std::vector<Chest> currentActiveChests;
    std::optional<Shown> shown;
};

} // namespace Kestrun
