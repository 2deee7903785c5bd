#pragma once

#include "battle_view/windows/DieWallWindow.h"
#include "battle_view/windows/DieWallsPopup.h"
#include "battle_view/windows/EntityInfoWindow.h"
#include "battle_view/windows/GameplaySettingsWindow.h"

namespace Kestrun {

class EntitySelector;

/// A portrait between two arrows, as wide as the column.
EntitySelector& BuildEntitySelector(Node& column);

DieWallsPopup& BuildDieWallsPopup(Node& parent);
DieWallWindow& BuildDieWallWindow(Node& parent);
EntityInfoWindow& BuildEntityInfoWindow(Node& parent);
GameplaySettingsWindow& BuildGameplaySettingsWindow(Node& parent);

} // namespace Kestrun
