#pragma once

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

/// Catches touches on its node's rectangle, and draws nothing.
class RaycastTarget final : public Graphic {
public:
    RaycastTarget() {
        SetColor(Color::Clear());
        SetHitTarget(true);
    }

    void Draw(Painter&) override {}
};

/// A picture for a layout to bind to events.
class SetImage final : public Component {
public:
    void SetSprite(Sprite sprite) const { itemImage->SetSprite(std::move(sprite)); }
    void Show() { SetActive(true); }
    void Close() { SetActive(false); }

    Ref<Image> itemImage;
};

/// A label for a layout to bind to events.
class SetText final : public Component {
public:
    void SetTitleText(std::string text) const { titleText->SetText(std::move(text)); }

    Ref<Text> titleText;
};

} // namespace Kestrun
