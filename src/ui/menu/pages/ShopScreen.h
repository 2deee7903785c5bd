#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

namespace Shop::SpecialOffers {
class SpecialOffer;
}

/// The menu's page for the shop.
class ShopScreen final : public MenuScreenOf<ShopScreen> {
public:
    ShopScreen() : MenuScreenOf(MenuScreenType::SHOP, &GameSoundsSO::menuShop) {}

    void OpenScreen() override;
    static void ShowSpecialOffer(Shop::SpecialOffers::SpecialOffer& offer);
};

} // namespace Kestrun
