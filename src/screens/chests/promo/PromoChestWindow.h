#pragma once

#include "ui/windows/Window.h"

namespace Kestrun {

/// Announces the promotion after the news of a new version, and leads to the shop.
class PromoChestWindow final : public Window {
public:
    PromoChestWindow() : Window(WindowPriority::PromoChest) {}

    void Init() { TryToOpenWindow(); }
    void ActionGoToShop();
};

} // namespace Kestrun
