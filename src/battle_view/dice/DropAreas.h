#pragma once

#include "battle/BattleFwd.h"
#include "battle/targets/DropHits.h"
#include "engine/input/PointerHandlers.h"

/// The tags of the areas in which a die can be dropped. Each goes on a node that is a hit target.
namespace Kestrun::DropTags {

inline constexpr auto Reroll = "RerollArea";
inline constexpr auto Sacrifice = "SacrificeArea";
inline constexpr auto Tray = "DiceDetectionArea";

} // namespace Kestrun::DropTags

namespace Kestrun {

/// The cards, dice and areas at a point of the world, for a die that is let go there.
DropHits DropHitsAt(Vec2 point, const GameplayDie& dropped);

/// Previews what a reroll costs while a die is dragged over its node.
class RerollArea final : public Component, public IHoverHandler {
public:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};

/// Previews what a sacrifice gives while a die is dragged over its node.
class SacrificeArea final : public Component, public IHoverHandler {
public:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
};

} // namespace Kestrun
