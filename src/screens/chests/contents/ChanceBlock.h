#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// A chance in percent, which can be marked as greater than the usual one.
class ChestPercentLabel final : public Component {
public:
    /// Written with at most two decimals.
    void SetPercent(float value, bool greaterChance);

    Ref<Text> percentText;
    Ref<Image> labelImage;
    Ref<Node> greaterChanceIcon;
    Color greaterChanceLabelColor;
};

/// Tiles of things that are equally likely, under the chance of each single one.
class ChanceBlock final : public Component {
public:
    Ref<ChestPercentLabel> label;
    Ref<Node> grid;
};

} // namespace Kestrun
