#pragma once

#include "utility/Prelude.h"

#include <functional>
#include <string>

namespace Kestrun {

/// What a tile's button says and does at one moment.
struct ShopItemViewButtonAction {
    std::string text;
    /// May be empty.
    std::function<void()> action;
    bool interactable = false;
};

/// What a tile of the shop sells. Everything is worked out when it is asked for, so it follows balances and timers.
class ShopItemContent {
public:
    using Action = std::function<void()>;

    virtual ~ShopItemContent() = default;

    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    /// With none the tile keeps the picture of its layout.
    virtual Sprite Icon() const = 0;
    virtual ShopItemViewButtonAction ButtonAction() const = 0;
    /// Above zero while the player waits for it to be free.
    virtual TimeSpan FreeTimeLeft() const { return {}; }
    /// The translation id of its ribbon, or empty.
    virtual std::string PromoLabel() const { return {}; }
};

} // namespace Kestrun
