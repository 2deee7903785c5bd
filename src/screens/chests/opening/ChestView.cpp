/*
 * Swaps a chest's closed picture for its opened one and makes the latter bounce.
 */
#include "screens/chests/opening/ChestView.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"

#include <array>

namespace Kestrun {

namespace {

struct BounceStep {
    float scale;
    float seconds;
};

// Swells past full size, dips, rises slightly and settles at 1, in 0.46 seconds altogether.
constexpr std::array<BounceStep, 4> Bounce{{{1.2f, 0.13f}, {1.03f, 0.13f}, {1.06f, 0.1f}, {1.f, 0.1f}}};

} // namespace

void ChestView::SetSprites(Sprite closedSprite, Sprite openedSprite) {
    closedImage->SetSprite(std::move(closedSprite));
    openedImage->SetSprite(std::move(openedSprite));
}

void ChestView::Open() {
    // Comes first, as the bounce scales only the opened picture, which was inactive until now.
    ShowOpened(true);
    const Sequence bounce(*this);
    for (const auto [scale, seconds] : Bounce)
        bounce.Append(Tween::Scale(opened, scale, seconds).SetEase(Ease::InOutCubic));
}

void ChestView::ShowOpened(bool isOpened) {
    opened->SetActive(isOpened);
    closed->SetActive(!isOpened);
}

} // namespace Kestrun
