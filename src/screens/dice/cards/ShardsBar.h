#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;

/// How near a die's shards are to the price of its next tier.
class ShardsBar final : public Component {
public:
    void SetDie(const Die& die);
    /// Leaves the text as it is. Above 1 the end marker runs out of the bar.
    void SetFill(float value);

    Ref<Image> progressBarFill;
    /// A child of the fill, anchored at its left edge.
    Ref<Node> progressBarEnd;
    Ref<Text> progressValue;

private:
    void OnResized() override { PlaceEnd(); }
    void PlaceEnd();

    float progress = 0.f;
};

} // namespace Kestrun
