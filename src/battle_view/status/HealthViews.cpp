/*
 * Shows health and the preview of a change, as a flask or as a bar. The flask writes its own text
 * and turns amounts into levels with `Ball::LevelOf`, while the bar hands the plain numbers to
 * `Bar`.
 */
#include "battle_view/status/HealthViews.h"

#include "battle_view/status/Ball.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/widgets/Bar.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrun {

void HealthBall::SetHealth(int currentHealth, int maxHealth) {
    amountText->SetText(fmt::format("{} / {}", currentHealth, maxHealth));
    ball->SetFill(Ball::LevelOf(currentHealth, maxHealth), false);
}

void HealthBall::ShowChange(int currentHealth, int maxHealth, int change) {
    // Only a gain is capped: at 18 of 20, a change of 5 becomes 2 and reads "20 / 20", but -25
    // stays and reads "-7 / 20".
    change = std::min(change, maxHealth - currentHealth);
    amountText->SetText(fmt::format("{} / {}", currentHealth + change, maxHealth));
    ball->ShowChange(Ball::LevelOf(currentHealth, maxHealth), Ball::LevelOf(change, maxHealth));
}

void HealthBar::SetHealth(int currentHealth, int maxHealth) {
    bar->Set(currentHealth, maxHealth);
}

void HealthBar::ShowChange(int currentHealth, int maxHealth, int change) {
    bar->Set(currentHealth, maxHealth, change);
}

void HealthBar::SetThresholds(std::span<const int> healthThresholds, int maxHealth) {
    std::vector<float> shares;
    for (const int threshold : healthThresholds)
        shares.push_back(Ball::LevelOf(threshold, maxHealth));
    barThresholds->SetThresholds(shares);
}

} // namespace Kestrun
