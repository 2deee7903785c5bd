#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Shows what the shop's rules ask for. It lasts across scenes, and a window that is asked for between them waits for
/// the menu.
class ShopPresenter final : public Component {
    void OnCreate() override;
};

} // namespace Kestrun
