#pragma once

#include "engine/tween/Tween.h"
#include "ui/rewards/AnimTarget.h"
#include "utility/Prelude.h"

#include <deque>

namespace Engine {
class Image;
} // namespace Engine

namespace Kestrun {

/// The icons that fly to one counter. A play sends all that are idle.
struct AnimationFlyObject {
    Sprite sprite;
    int animObjectsCount = 0;
    Ref<Node> targetTransform;
    std::deque<Ref<Image>> animQueue;
    /// The counter's pulse, while any icon is under way.
    Tween targetSequence;
};

/// Springs a reward's icons out of the place where it was shown, and flies them into their counter. It is only a show:
/// the balances have changed already.
class ObjectReceiveAnimation final : public Component {
public:
    /// None outside the menu.
    static const Ref<ObjectReceiveAnimation>& Instance() { return *instance; }

    /// Both start at a world position, which is the same thing for camera and overlay canvases. Without a sprite the
    /// icons are the target's own; `NONE` flies like `SOFT`.
    void PlayFromOverlayCamera(Vec2 startPosition, AnimTarget animTarget, const Sprite& customSprite = {});
    void PlayFromScreenCamera(Vec2 startPosition, AnimTarget animTarget, const Sprite& customSprite = {}) {
        PlayFromOverlayCamera(startPosition, animTarget, customSprite);
    }
    /// Whether any icon is under way.
    bool IsPlaying() const;

    Ref<Node> softCurrencyTarget;
    Ref<Node> hardCurrencyTarget;
    Ref<Node> heroCurrencyTarget;
    Ref<Node> shardsCurrencyTarget;
    Ref<Node> keysCurrencyTarget;
    Template<Image> animObjectPrefab;
    Sprite keySprite;
    Sprite shardsSprite;
    /// How far the icons may spring, either way.
    Vec2 objectsSpread{100.f};

private:
    void OnCreate() override;

    void Fill(AnimationFlyObject& pool, Sprite sprite, int count);
    AnimationFlyObject& Aim(AnimTarget animTarget);
    void Send(AnimationFlyObject& pool, Image& icon, Vec2 start);
    static void TakeBack(AnimationFlyObject& pool, Image& icon);

    static inline AppWide<Ref<ObjectReceiveAnimation>> instance;

    AnimationFlyObject softObjects;
    AnimationFlyObject hardObjects;
    AnimationFlyObject heroObjects;
    AnimationFlyObject keyObjects;
    AnimationFlyObject shardsObjects;
};

} // namespace Kestrun
