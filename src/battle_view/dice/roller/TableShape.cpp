#include "battle_view/dice/roller/TableShape.h"

#include <array>

namespace Kestrun::FakeDiceRoller {
namespace {

/// Half a die's diagonal: the room that it needs however it is turned.
constexpr float Clearance = 0.9f;
constexpr float WidestLane = 1.5f;

/// A hand holds rows of three dice. Here x counts backwards from the throw, and z is the side of the lane.
constexpr std::array<Vec3, 3> Row{{{0.f, 1.6f, 0.f}, {0.f, 0.f, 1.f}, {1.f, 0.f, -1.f}}};
constexpr Vec3 RowSpacing{1.8f, 2.6f, 0.f};

constexpr float SpawnDistance = 1.7f;
constexpr float SpawnHeight = 3.6f;

} // namespace

Vec3 TableShape::Holder(std::size_t index, Thrower thrower) const {
    const std::size_t row = index / Row.size();
    const Vec3 place = Row[index % Row.size()] + RowSpacing * static_cast<float>(row);
    return place * Vec3(-ThrowDirection(thrower), 1.f, Clamp(halfSize.y - Clearance, 0.f, WidestLane));
}

Vec3 TableShape::SpawnPoint(std::size_t index, Thrower thrower) const {
    return Holder(index, thrower) + Vec3(-ThrowDirection(thrower) * (halfSize.x + SpawnDistance), SpawnHeight, 0.f);
}

} // namespace Kestrun::FakeDiceRoller
