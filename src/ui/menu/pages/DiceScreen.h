#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

class DiceScreenUI;

/// The menu's page for the dice collection.
class DiceScreen final : public MenuScreenOf<DiceScreen> {
public:
    DiceScreen() : MenuScreenOf(MenuScreenType::DICE, &GameSoundsSO::menuDice) {}

    void OpenScreen() override;
    void CloseScreen() override;

    /// Show and hide the collection without changing the page.
    void OpenDiceShop();
    void CloseDiceShop();

    Ref<DiceScreenUI> diceScreenUI;
};

} // namespace Kestrun
