/*
 * Shows a die's shards as text and as a fill with a marker at its end. SetDie works out the share
 * and hands it to SetFill, which keeps it so that PlaceEnd can put the marker right when the bar
 * is resized.
 */
#include "screens/dice/cards/ShardsBar.h"

#include "data/dice/Die.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <cmath>

namespace Kestrun {

void ShardsBar::SetDie(const Die& die) {
    if (die.IsMaxTier()) {
        progressValue->SetText("MAX");
        SetFill(1.f);
        return;
    }
    const int required = die.NextTierRequiredShards();
    progressValue->SetText(fmt::format("{} / {}", die.ShardsBalance(), required));
    // 30 shards of 40 fill 0.75; a price of nought counts as full instead of being divided by.
    SetFill(required > 0 ? static_cast<float>(die.ShardsBalance()) / static_cast<float>(required) : 1.f);
}

void ShardsBar::SetFill(float value) {
    constexpr float Tolerance = 1e-6f;
    progress = value;
    progressBarFill->SetFillAmount(progress);
    // An empty or a full bar has no marker.
    progressBarEnd->SetActive(std::abs(progress) > Tolerance && std::abs(progress - 1.f) > Tolerance);
    PlaceEnd();
}

void ShardsBar::PlaceEnd() {
    if (!progressBarEnd)
        return;
    // The marker follows the fill's edge: at 0.75 of a width of 200 it stands at 150.
    const float width = progressBarFill->GetNode().Size().x;
    progressBarEnd->SetAnchoredPosition({width * progress, progressBarEnd->AnchoredPosition().y});
}

} // namespace Kestrun
