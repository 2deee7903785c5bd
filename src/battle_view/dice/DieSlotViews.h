#pragma once

#include "battle/BattleFwd.h"

namespace Engine {
class Text;
}

namespace Kestrun::Gameplay {

/// Where a die rests between throws.
class DieSlotView : public Component {
public:
    /// The die comes to rest on this node, at its size.
    Ref<Node> seat;

    const Ref<GameplayDie>& AssignedDie() const { return assignedDie; }
    virtual void AssignDie(GameplayDie& die);
    /// Sends the slot's place to its die, which keeps it as its home. Called again once the slot has moved.
    void SetDieSlotPosition();

private:
    Ref<GameplayDie> assignedDie;
};

/// The slot of a hero's die, which shows how often it may still be rerolled.
class HeroDieSlotView final : public DieSlotView {
public:
    Ref<Text> rerollCount;

    void AssignDie(GameplayDie& die) override;

private:
    void RefreshRerollsLabel();

    Subscriptions dieSubscriptions;
};

/// The slot of an enemy's die, which shows whether that enemy means to attack or to defend.
class EnemyDieSlotView final : public DieSlotView {
public:
    Ref<Node> highlightOffensive;
    Ref<Node> highlightDefensive;

private:
    void OnUpdate() override;
};

} // namespace Kestrun::Gameplay
