/*
 * Draws a level from 0 to 1 as two liquid images with a surface node each, at once or by tweens.
 * SetFill stores the level and brings both liquids to it, while ShowChange moves them apart
 * without touching the stored level, so the next SetFill can undo the preview.
 */
#include "battle_view/status/Ball.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {

float Ball::LevelOf(int amount, int maximum) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    return maximum == 0 ? 0.f : static_cast<float>(amount) / static_cast<float>(maximum);
}

void Ball::SetFill(float newFillLevel, bool instant) {
    fillLevel = newFillLevel;
    SetFill(*secondaryFillImage, fillLevel, instant);
    Refresh(instant);
}

void Ball::ShowChange(float currentFillLevel, float fillLevelChange) {
    const float changedLevel = currentFillLevel + fillLevelChange;
    // The main liquid takes the lower level and the second the higher, so the band between them is
    // the change. From 0.75 with a change of -0.25 they stand at 0.5 and 0.75; from 0.5 with
    // +0.25, at the same two.
    SetFill(*fillImage, std::min(currentFillLevel, changedLevel), false);
    SetFill(*secondaryFillImage, std::max(currentFillLevel, changedLevel), false);
    MoveTopToFillLevel(*fillTop, currentFillLevel, false);
    MoveTopToFillLevel(*secondaryFillTop, changedLevel, false);
}

void Ball::SetLiquidTopFillLevel(float newFillLevel, bool instant) {
    MoveTopToFillLevel(*fillTop, newFillLevel, instant);
    MoveTopToFillLevel(*secondaryFillTop, newFillLevel, instant);
}

void Ball::Refresh(bool instant) {
    SetFill(*fillImage, fillLevel, instant);
    SetLiquidTopFillLevel(fillLevel, instant);
}

void Ball::SetFill(Image& image, float level, bool instant) const {
    Tween::KillAll(image);
    if (instant)
        image.SetFillAmount(level);
    else
        Tween::Fill(image, Clamp01(level), fillAnimationDuration).SetEase(fillAnimationEase);
}

void Ball::MoveTopToFillLevel(Node& top, float level, bool instant) const {
    const Vec2 flask = sizeReference->Size();
    // Height runs from -0.5 to 0.5 about the middle. Level 0.5 gives the full width, 0.25 gives
    // the root of 0.75, about 0.87 of it, and 0 or 1 gives none.
    const float height = Clamp01(level) - 0.5f;
    // The surface is as wide as the circle's chord at its height.
    const Vec2 size(std::sqrt(std::abs(1.f - 4.f * height * height)) * flask.x, top.SizeDelta().y);
    const Vec2 position(top.AnchoredPosition().x, height * flask.y);

    // Needed for an instant change too, or a running tween would overwrite it.
    Tween::KillAll(top);
    if (instant) {
        top.SetAnchoredPosition(position);
        top.SetSizeDelta(size);
        return;
    }
    Tween::MoveAnchored(top, position, fillAnimationDuration).SetEase(fillAnimationEase);
    Tween::SizeDelta(top, size, fillAnimationDuration).SetEase(fillAnimationEase);
}

} // namespace Kestrun
