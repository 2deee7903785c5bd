#pragma once

#include "engine/scene/Anchor.h"

/// How the battle screen is divided, in canvas units. On a tall screen the table takes the room that is left over.
namespace Kestrun::BattleMetrics {

/// From the top: the buttons, the enemies' cards and their dice.
inline constexpr float EnemiesHeight = 700.f;
/// From the bottom: the buttons, the hero's card and its dice.
inline constexpr float HeroHeight = 690.f;
/// The strip of buttons at the foot of the screen.
inline constexpr float BottomPanelHeight = 148.f;

inline constexpr float EnemyWidth = 270.f;
inline constexpr float BossWidth = 450.f;

/// The dice table with its rim, in the screen's safe area.
inline Engine::Anchor TablePlace() {
    return Engine::Anchor::Stretch().Inset(16.f, EnemiesHeight, 16.f, HeroHeight + 14.f);
}

} // namespace Kestrun::BattleMetrics
