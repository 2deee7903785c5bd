#pragma once

#include "battle/BattleFwd.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace Engine {
class Canvas;
class Cube;
} // namespace Engine

namespace Kestrun::FakeDiceRoller {
class PhysicalDie;
}

namespace Kestrun::Gameplay {

class GameplayDieWall;

/// A battle die as the player sees it: a cube that is wherever its body is. It shares its node with the die, so that
/// node's position is where the die is on the screen.
class GameplayDieView final : public Component {
public:
    /// The size of a die on the table, in canvas units.
    static constexpr float Edge = 120.f;
    static constexpr float HomingDuration = 0.5f;

    Ref<GameplayDie> die;
    Ref<FakeDiceRoller::PhysicalDie> physicalDie;
    Ref<Cube> model;
    /// Enabled while it is dragged, to lift it over the marks of the slots.
    Ref<Canvas> carryLayer;
    /// In the order of the die's sides.
    std::vector<Ref<GameplayDieWall>> walls;

    /// Null for a die that is on no table.
    static GameplayDieView* Of(const GameplayDie& die);
    /// The dice at a point of the world, front first. A die that is being dragged is not among them.
    static GameplayDice DiceAt(Vec2 point);
    bool Covers(Vec2 point) const;

    /// Draws it again from its die: `IBattleView::DieChanged`.
    void Refresh();
    /// Lights up the rolled face. Dice are never dimmed.
    void SetHighlighted(bool on);
    /// `IBattleView::DieDragging`.
    void SetDragging(bool on);
    bool IsDragging() const { return dragging; }
    /// `IBattleView::MoveDieToPointer`.
    void MoveToPointer();

    /// Puts it where it rests between throws, and remembers that place and the scale at which it rests there. Until
    /// it has a slot, a new die is not seen.
    void SetSlotPosition(Vec2 worldPosition, float scale);
    /// Both also square it up.
    void MoveHome();
    void JumpHome();
    /// Puts it back on its slot as it is, and stops it.
    void RestartPosition();
    /// From the middle of the table, in edges.
    float DistanceFromTable() const;
    /// Puts it back on the table, where and as it lay after its last throw.
    void RevertToRolledPosition();
    /// Shrinks it away, to be thrown.
    Tween PickUp(float duration);
    /// Eases it to the size of its seat if it is at home, and otherwise to that of the table.
    void RestoreSize();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowBody();
    Tween ScaleTo(float scale, float duration);
    float RestingScale() const;
    Vec3 ToTable(Vec2 worldPoint, float height) const;

    std::optional<Vec3> slot;
    float restingScale = 1.f;
    bool atHome = true;
    bool dragging = false;
    bool highlighted = false;
    /// How far behind the finger a heavier die would be, in edges.
    Vec2 lag{0.f};
    Tween resize;
};

} // namespace Kestrun::Gameplay
