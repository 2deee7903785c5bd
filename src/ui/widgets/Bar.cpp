/*
 * Animates a bar's fills and text, and places marks along it. All the integer forms of Set end in
 * the one with two fills, which starts the tweens, writes the text and raises onHideChange. A
 * preview goes the same way and then announces itself.
 */
#include "ui/widgets/Bar.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {
namespace {

/// How far the secondary fill shows beyond the main one, as a bright edge.
constexpr float SecondaryEdge = 0.01f;

// Not clamped: 12 of 10 gives 1.2.
float Share(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.f;
}

std::string Counter(int value, int max) {
    return fmt::format("{} / {}", value, max);
}

} // namespace

void Bar::Set(int current, int max) {
    Set(Share(current, max), Counter(current, max));
}

void Bar::Set(int current, int max, int change) {
    // No change means no preview, so onShowChange stays silent.
    if (change == 0) {
        Set(current, max);
        return;
    }
    const float before = Share(current, max);
    // The smaller share becomes the main fill and the larger one the secondary. From 5 of 10, a
    // change of +3 gives 0.5 and 0.8 with "8 / 10"; a change of -3 gives 0.2 and 0.5 with "2 /
    // 10".
    const float after = Clamp01(Share(current + change, max));
    // The text is not clamped, so that the player sees how much would be wasted.
    Set(change < 0 ? after : before, change < 0 ? before : after, Counter(current + change, max));
    // Raised last because Set has just raised onHideChange, which would otherwise take the preview
    // away again.
    onShowChange.Raise();
}

void Bar::Set(float mainFill, std::string text) {
    // An empty bar shows no edge either; a fill of 0.5 gets a secondary one of 0.51.
    Set(mainFill, mainFill == 0.f ? 0.f : mainFill + SecondaryEdge, std::move(text));
}

void Bar::Set(float mainFill, float secondaryFill, std::string text) {
    fill = mainFill;
    AnimateFill(*barFill, mainFill);
    if (secondaryBarFill)
        AnimateFill(*secondaryBarFill, secondaryFill);
    valueText->SetText(std::move(text));
    onHideChange.Raise();
}

void Bar::AnimateFill(Image& image, float amount) const {
    // A tween still running from an earlier Set would pull the fill towards the old amount.
    Tween::KillAll(image);
    Tween::Fill(image, amount, animationTime).SetEase(animationEase);
}

void BarThresholds::SetThresholds(const std::vector<float>& values) {
    for (const auto& mark : std::exchange(currentThresholds, {}))
        mark->Destroy();
    for (const float value : values) {
        Node& mark = thresholdTemplate.Instantiate(*thresholdsParent);
        // Equal horizontal anchors pin the mark to its share, so 0.25 stays at a quarter however
        // long the bar is; vertically it stretches with the bar.
        mark.SetAnchor({.min = {value, 0.f}, .max = {value, 1.f}, .sizeDelta = mark.SizeDelta()});
        currentThresholds.emplace_back(mark);
    }
}

} // namespace Kestrun
