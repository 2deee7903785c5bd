/*
 * Shows an amount that shrinks into place, then drifts and fades until its node is destroyed.
 */
#include "battle_view/status/ActionValueText.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void ActionValueText::Init(int amount, const Color& color) {
    text->SetText(std::to_string(amount));
    text->SetColor(color);
}

void ActionValueText::OnStart() {
    constexpr float PopScale = 1.7f;
    constexpr float PopSeconds = 0.25f;
    // Starts at 1.7 times its size and settles to 1 in the first quarter second, while the slower
    // tweens already run.
    GetNode().SetScale(PopScale);
    Tween::Scale(GetNode(), 1.f, PopSeconds).SetEase(Ease::OutBack);

    Tween::Fade(text, 0.f, lifetime).SetEase(Ease::InOutSine);
    // The move lasts as long as the fade, so the node goes once the number is invisible.
    Tween::MoveBy(GetNode(), {0.f, rise}, lifetime).SetEase(Ease::OutSine).OnComplete([this] { GetNode().Destroy(); });
}

} // namespace Kestrun
