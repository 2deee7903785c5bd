#pragma once

#include "content/ContentShop.h"
#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// What the shop's banner and the popup both say of the promotion: a headline, a tag for its kind, and a countdown that
/// runs while the banner is enabled.
class PromoBanner final : public Component {
public:
    /// The first chest of type `Promo`, or null.
    static const ContentShop::ParsedChest* PromoChest();

    /// Changes nothing while there is no promotion.
    void RefreshUI();
    void RefreshTimer();

    Ref<Text> headerText;
    Ref<Text> timerText;
    Ref<Node> greaterChanceLabel;
    Ref<Node> promoChestLabel;
    Ref<Image> chestImage;

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
};

} // namespace Kestrun
