#pragma once

#include "core/MenuScreenType.h"
#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

class MenuScreenBtn;

/// The menu's bottom bar, with a button for each page.
class MenuScreensPanel final : public Component {
public:
    void OpenShopScreen();
    void OpenHeroScreen();
    void OpenDiceScreen();
    void OpenWorldScreen();
    void OpenPvpScreen();

    /// Changes only how the buttons look.
    void Select(MenuScreenType type);
    void LockAllButtonsExcept(MenuScreenType type);
    void UnlockAllBtns();
    /// None for a type without a button.
    MenuScreenBtn* GetButton(MenuScreenType type) const;

    std::vector<Ref<MenuScreenBtn>> menuScreenBtns;
};

} // namespace Kestrun
