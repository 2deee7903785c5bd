/*
 * Keeps five pools of icons, made once and reused, and flies them from a point to a counter. A
 * play aims a pool, starts its counter's pulse and sends the idle icons; each returns to the queue
 * when its sequence completes, and the last one home stops the pulse. A queue shorter than
 * animObjectsCount is what marks a pool as busy.
 */
#include "ui/rewards/ObjectReceiveAnimation.h"

#include "content/assets/AssetsShop.h"
#include "engine/widgets/graphics/Image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kestrun {

namespace {

constexpr int CurrencyIcons = 10;
constexpr int ShardIcons = 5;

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.2f;

constexpr float MinSpreadSeconds = 0.3f;
constexpr float MaxSpreadSeconds = 0.5f;
constexpr float MinFlightSeconds = 0.5f;
constexpr float MaxFlightSeconds = 1.f;
/// How far along its way an icon begins to shrink and to fade, and for what share of its flight.
constexpr float ArrivalStart = 0.875f;
constexpr float ArrivalShare = 1.f / 3.f;
constexpr float ArrivalScale = 0.5f;

} // namespace

void ObjectReceiveAnimation::OnCreate() {
    *instance = *this;
    // The prefab, keySprite and shardsSprite are used here, so they must be set before this runs;
    // the counters are read only when a play begins.
    const auto& art = AssetsShop::Instance();
    Fill(softObjects, art.softIcon, CurrencyIcons);
    Fill(hardObjects, art.hardIcon, CurrencyIcons);
    // Whoever flies hero copies passes the picture of their tier.
    Fill(heroObjects, art.softIcon, 1);
    Fill(keyObjects, keySprite, 1);
    Fill(shardsObjects, shardsSprite, ShardIcons);
}

void ObjectReceiveAnimation::Fill(AnimationFlyObject& pool, Sprite sprite, int count) {
    pool.sprite = std::move(sprite);
    pool.animObjectsCount = count;
    for (int made = 0; made < count; ++made) {
        Image& icon = animObjectPrefab.Instantiate(GetNode());
        icon.SetActive(false);
        pool.animQueue.emplace_back(icon);
    }
}

void ObjectReceiveAnimation::PlayFromOverlayCamera(Vec2 startPosition, AnimTarget animTarget,
                                                   const Sprite& customSprite) {
    AnimationFlyObject& pool = Aim(animTarget);
    // The pulse loops until TakeBack ends it, so a play that meets one under way must not start a
    // second on the same counter.
    if (!pool.targetSequence) {
        pool.targetSequence =
            Tween::Scale(pool.targetTransform, PulseScale, PulseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    // Empties the queue before anything is sent, so returning icons go into the pool's new queue
    // and not the one being walked. With all icons in flight, a further play sends none.
    for (const auto& icon : std::exchange(pool.animQueue, {})) {
        icon->SetSprite(customSprite ? customSprite : pool.sprite);
        Send(pool, *icon, startPosition);
    }
}

bool ObjectReceiveAnimation::IsPlaying() const {
    return std::ranges::any_of(
        std::array{&softObjects, &hardObjects, &heroObjects, &keyObjects, &shardsObjects},
        [](const AnimationFlyObject* pool) { return std::ssize(pool->animQueue) < pool->animObjectsCount; });
}

AnimationFlyObject& ObjectReceiveAnimation::Aim(AnimTarget animTarget) {
    const auto aimed = [](AnimationFlyObject& pool, const Ref<Node>& counter) -> AnimationFlyObject& {
        pool.targetTransform = counter;
        return pool;
    };
    switch (animTarget) {
    case AnimTarget::HARD: return aimed(hardObjects, hardCurrencyTarget);
    case AnimTarget::HERO: return aimed(heroObjects, heroCurrencyTarget);
    case AnimTarget::SHARDS: return aimed(shardsObjects, shardsCurrencyTarget);
    case AnimTarget::KEYS: return aimed(keyObjects, keysCurrencyTarget);
    default: return aimed(softObjects, softCurrencyTarget);
    }
}

void ObjectReceiveAnimation::Send(AnimationFlyObject& pool, Image& icon, Vec2 start) {
    Node& node = icon.GetNode();
    node.SetActive(true);
    node.SetPosition(start);
    node.SetScale(0.f);
    icon.SetAlpha(0.f);

    const float spread = Random::Range(MinSpreadSeconds, MaxSpreadSeconds);
    const Vec2 offset{Random::Range(-objectsSpread.x, objectsSpread.x),
                      Random::Range(-objectsSpread.y, objectsSpread.y)};
    const float flight = Random::Range(MinFlightSeconds, MaxFlightSeconds);
    const float arrival = flight * ArrivalShare;

    const Sequence way(*this);
    way.Append(Tween::MoveLocal(node, offset, spread).SetRelative().SetEase(Ease::OutBack));
    way.Join(Tween::Fade(icon, 1.f, spread));
    way.Join(Tween::Scale(node, 1.f, spread).SetEase(Ease::OutBack));
    // The centre is read once, at the send, so an icon does not follow a counter that moves
    // meanwhile.
    way.Append(Tween::Move(node, pool.targetTransform->WorldRect().Centre(), flight).SetEase(Ease::InBack));
    // Both legs must be appended before Duration is asked. With a spread of 0.4 and a flight of
    // 0.9 they last 1.3 seconds, so the shrinking starts at 0.875 * 1.3 = 1.1375 and takes 0.9 / 3
    // = 0.3.
    way.Insert(ArrivalStart * way.Duration(), Tween::Scale(node, ArrivalScale, arrival).SetEase(Ease::Linear));
    way.Insert(ArrivalStart * way.Duration(), Tween::Fade(icon, 0.f, arrival));
    way.OnComplete([&pool, &icon] { TakeBack(pool, icon); });
}

void ObjectReceiveAnimation::TakeBack(AnimationFlyObject& pool, Image& icon) {
    icon.SetActive(false);
    pool.animQueue.emplace_back(icon);
    if (std::ssize(pool.animQueue) < pool.animObjectsCount)
        return;
    // Rewinding first brings the counter back to its starting scale; killed halfway through a
    // pulse, it would stay enlarged.
    pool.targetSequence.Rewind();
    pool.targetSequence.Kill();
}

} // namespace Kestrun
