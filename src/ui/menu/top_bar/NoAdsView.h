#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The button that sells the removal of ads, and afterwards says that it is active.
class NoAdsView final : public Component {
public:
    void Refresh();
    void BttnNoAds();

    Ref<Button> button;
    Ref<Image> buttonImage;
    Sprite activatedSprite;
    Ref<Text> priceLabel;

private:
    void OnEnable() override;
};

} // namespace Kestrun
