#pragma once

#include "ui/windows/Window.h"

namespace Kestrun {

/// Tells that a level costs more energy than the player has, and shows where to get some.
class NoEnergyWindow final : public Window {
public:
    NoEnergyWindow() : Window(WindowPriority::NoEnergy, PopupSounds) {}

    void Init() { TryToOpenWindow(); }
    void ActionGoToShop();
};

} // namespace Kestrun
