#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

/// The menu's page for the shop.
class ShopScreen final : public MenuScreenOf<ShopScreen> {
public:
    ShopScreen() : MenuScreenOf(MenuScreenType::SHOP, &GameSoundsSO::menuShop) {}

    void OpenScreen() override;
};

} // namespace Kestrun
