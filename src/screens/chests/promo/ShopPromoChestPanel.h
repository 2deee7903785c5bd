#pragma once

#include "content/ContentShop.h"
#include "utility/Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// The promotion's place on the shop page, where its chest is sold for hard currency. It hides itself while remote
/// configuration has no promotion.
class ShopPromoChestPanel final : public Component {
public:
    void ActionBuyChest();

    Ref<Node> bttnBuyHolder;
    Ref<Button> bttnBuy;
    Ref<Text> priceText;

private:
    void OnEnable() override;

    void RefreshUI();
    void RefreshBttnBuy();

    const ContentShop::ParsedChest* promoChest = nullptr;
};

} // namespace Kestrun
