#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

/// The menu's first page: the player's road into a battle.
class WorldScreen final : public MenuScreenOf<WorldScreen> {
public:
    WorldScreen() : MenuScreenOf(MenuScreenType::WORLD, &GameSoundsSO::menuMap) {}

    void OpenScreen() override;
};

} // namespace Kestrun
