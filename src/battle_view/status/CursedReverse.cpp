#include "battle_view/status/CursedReverse.h"

#include "battle_view/status/Ball.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <fmt/format.h>

namespace Kestrun {

void CursedReverse::SetFill(int roundsLeft, int maxRounds) {
    fill->SetFillAmount(Ball::LevelOf(maxRounds - roundsLeft, maxRounds));
    // The wording is fixed: neither translated nor made singular.
    roundsLeftText->SetText(fmt::format("{} rounds", roundsLeft));
}

} // namespace Kestrun
