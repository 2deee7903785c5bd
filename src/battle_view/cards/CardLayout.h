#pragma once

#include "battle_view/cards/GameplayEnemyView.h"
#include "battle_view/cards/GameplayHeroView.h"

#include <string>

namespace Kestrun::Gameplay {

enum class EnemyCardKind { Normal, Boss };

/// At its resting height in the enemies' row.
GameplayEnemyView& BuildEnemyCard(Node& row, EnemyCardKind kind, Node& fxLayer);

/// The card in the middle of the parent, with the flasks, the incoming damage and the effects beside it. The drop
/// areas and the mana warning are left for the caller to wire.
GameplayHeroView& BuildHeroCard(Node& parent, Node& fxLayer);

/// A tinted shape for a card to flash, unseen at first.
CanvasGroup& BuildFlash(Node& parent, std::string name, Sprite shape, const Color& color, const Anchor& place);

} // namespace Kestrun::Gameplay
