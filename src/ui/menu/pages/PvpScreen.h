#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

/// The menu's page for duels between players, which only announces them.
class PvpScreen final : public MenuScreenOf<PvpScreen> {
public:
    PvpScreen() : MenuScreenOf(MenuScreenType::PVP, &GameSoundsSO::menuPvp) {}

    void OpenScreen() override;
};

} // namespace Kestrun
