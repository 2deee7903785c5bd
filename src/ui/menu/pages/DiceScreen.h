#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

/// The menu's page for the dice collection.
class DiceScreen final : public MenuScreenOf<DiceScreen> {
public:
    DiceScreen() : MenuScreenOf(MenuScreenType::DICE, &GameSoundsSO::menuDice) {}

    void OpenScreen() override;
};

} // namespace Kestrun
