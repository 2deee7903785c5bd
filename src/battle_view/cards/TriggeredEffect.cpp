/*
 * Plays a picture's single appearance by resetting its node and running scale, movement, tilt and
 * fades side by side.
 */
#include "battle_view/cards/TriggeredEffect.h"

#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"

namespace Kestrun {

namespace {

constexpr float Seconds = 0.7f;
constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.3f;

} // namespace

TriggeredEffect::TriggeredEffect(Graphic& picture, const Motion& motion) : picture(picture), motion(motion) {
    picture.SetAlpha(0.f);
}

void TriggeredEffect::Start() {
    Node& node = GetNode();
    Tween::KillAll(node);
    picture->SetAlpha(0.f);
    node.SetScale(motion.fromScale);
    node.SetRotation(0.f);
    // Starts half the rise below the middle and ends half above: a rise of 100 goes from -50 to
    // 50. The fade out begins at 0.4 seconds, to end with the movement at 0.7.
    node.SetAnchoredPosition({0.f, -motion.rise / 2});
    Sequence(node)
        .Append(Tween::Scale(node, motion.toScale, Seconds).SetEase(Ease::OutQuint))
        .Join(Tween::MoveAnchoredY(node, motion.rise / 2, Seconds))
        .Join(Tween::Rotate(node, motion.tilt, Seconds))
        .Join(Tween::Fade(picture, 1.f, FadeInSeconds))
        .Insert(Seconds - FadeOutSeconds, Tween::Fade(picture, 0.f, FadeOutSeconds));
}

} // namespace Kestrun
