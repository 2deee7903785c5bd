#pragma once

#include "battle_view/cards/EntityView.h"

namespace Kestrun {
class CursedReverse;
}

namespace Kestrun::Gameplay {

/// An enemy's card. It steps forward while the enemy acts, and flies off when it dies.
class GameplayEnemyView final : public EntityView {
public:
    /// Anchored heights, from the top of the row.
    static constexpr float RestingY = -220.f;
    static constexpr float ActingY = -275.f;

    Ref<Node> tauntBorder;
    Ref<Node> tauntDecorations;
    Ref<CursedReverse> cursedReverse;
    std::vector<Ref<Image>> difficultyIndicators;

    /// Raised while the card is being destroyed.
    Event<> OnDestroyed;

    /// Null when there is none.
    EnemyEntity* AssignedEnemy() const;
    void AssignEntity(GameplayEntity& entity) override;

    void UpdateReveiveTimer(int roundsLeft);
    void SetAsSelected() { SlideTo(ActingY); }
    void SetAsDefault() { SlideTo(RestingY); }
    /// Destroys the card when it ends.
    void DoDeathAnimation();
    void AddTauntEffect();

private:
    void OnDestroy() override { OnDestroyed.Raise(); }
    void RefreshEffects() override;
    void OnHealthChanged(int healthChange) override;
    void OnStaminaChanged(const ValueChangeInfo& change) override;
    void EntityViewClick() override;

    void SlideTo(float y);
};

} // namespace Kestrun::Gameplay
