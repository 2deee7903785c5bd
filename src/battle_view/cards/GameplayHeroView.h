#pragma once

#include "battle_view/cards/EntityView.h"

namespace Kestrun {
class Ball;
}

namespace Kestrun::Gameplay {

/// The hero's card, with what stands around it: the flasks, the damage that is coming, and the lights that tell what
/// a dragged die can do.
class GameplayHeroView final : public EntityView {
public:
    Ref<Node> incomingDamageIcon;
    Ref<Text> incomingDamageText;
    /// Filled through `healthView` and `staminaView`.
    Ref<Ball> healthBall;
    Ref<Ball> staminaBall;
    Ref<Node> staminaBallObj;
    Ref<Node> sacrificeArea;
    Ref<Text> sacrificeValue;

    Ref<Node> staminaHighlight;
    Ref<Node> sacrificeAreaHighlight;
    Ref<Node> healthHighlight;
    Ref<Node> rerollHighlight;
    Ref<CanvasGroup> staminaWarningHighlight;
    Ref<CanvasGroup> healthWarningHighlight;
    Ref<CanvasGroup> manaWarningHighlight;
    Ref<Image> nonTargetableIndicatorImage;

    /// Null when there is none.
    HeroEntity* AssignedHero() const;
    void AssignEntity(GameplayEntity& entity) override;
    void SetAvatar(const Sprite& sprite) override;
    /// Takes away the stamina flask and the sacrifice area.
    void HideStamina();

    void PulseStaminaWarning() { WarningPulse(*staminaWarningHighlight); }
    void PulseManaWarning() { WarningPulse(*manaWarningHighlight); }
    void PulseHealthWarning() { WarningPulse(*healthWarningHighlight); }

    void DisableAllHighlights();
    void DisableStaminaHighlights();
    void DisableSacrificeHighlights();
    void DisableHealthHighlights();

private:
    void OnCreate() override;
    void OnStart() override;

    void SubscribeEntityEvents() override;
    void OnHealthChanged(int healthChange) override;
    void OnStaminaChanged(const ValueChangeInfo& change) override;
    void OnDamageReceived(const EntityHealth::HealthChangeInfo& info) override;
    void OnDied() override;
    void EntityViewClick() override;

    void RefreshIncomingDamage();
    void OnDieDragStarted(const GameplayDie& die);
    void OnDieDragEnded();
    void ShowSacrificeValue(const GameplayDie& die);
    static void WarningPulse(CanvasGroup& group);

    Color originalSacrificeValueColor;
};

} // namespace Kestrun::Gameplay
