/*
 * Shows stamina and the preview of a change, as a flask or as a bar. The flask gives `Ball` the
 * current level and the level of the change separately, while the bar hands the plain numbers to
 * `Bar`.
 */
#include "battle_view/status/StaminaViews.h"

#include "battle_view/status/Ball.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/widgets/Bar.h"

#include <fmt/format.h>

namespace Kestrun {

void StaminaBall::SetStamina(int currentStamina, int maxStamina) {
    amountText->SetText(fmt::format("{} / {}", currentStamina, maxStamina));
    ball->SetFill(Ball::LevelOf(currentStamina, maxStamina), false);
}

void StaminaBall::ShowChange(int currentStamina, int maxStamina, int change) {
    // The change is not capped: at 4 of 5, a change of 3 reads "7 / 5".
    amountText->SetText(fmt::format("{} / {}", currentStamina + change, maxStamina));
    ball->ShowChange(Ball::LevelOf(currentStamina, maxStamina), Ball::LevelOf(change, maxStamina));
}

void StaminaBar::SetStamina(int currentStamina, int maxStamina) {
    bar->Set(currentStamina, maxStamina);
}

void StaminaBar::ShowChange(int currentStamina, int maxStamina, int change) {
    bar->Set(currentStamina, maxStamina, change);
}

} // namespace Kestrun
