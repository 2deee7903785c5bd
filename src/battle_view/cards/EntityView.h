#pragma once

#include "battle/BattleFwd.h"
#include "battle/entities/EntityHealth.h"
#include "battle/previews/EntityChange.h"
#include "battle/targets/IHighlightable.h"
#include "content/enums/EffectEnums.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Kestrun {
class ActionValueText;
class EntityEffectsView;
class HealthView;
class StaminaView;
class TriggeredEffect;
} // namespace Kestrun

namespace Kestrun::Gameplay {

/// A combatant's card. It follows the combatant's events with numbers, flashes and sounds, previews what a die or a
/// spell would do to it, and turns over when it dies or changes.
class EntityView : public Component, public IPressHandler, public IHoverHandler, public IHighlightable {
public:
    using Action = std::function<void()>;

    /// Optional.
    Ref<Text> nameText;
    Ref<HealthView> healthView;
    Ref<StaminaView> staminaView;
    Ref<Text> shieldText;
    Ref<Node> shieldIcon;
    /// Optional. Enabled during a preview, to lift the figures over whatever is being dragged.
    Ref<Canvas> previewLayer;
    Ref<Image> viewBackground;
    Ref<Node> highlightBackground;
    Ref<Node> nonTargetableIndicator;
    Ref<EntityEffectsView> effectsView;
    Ref<Image> avatar;

    /// Particles and numbers are made here, above the dice, so that they outlive the card.
    Ref<Node> fxLayer;
    Ref<Node> defaultFxSpawnPoint;
    Template<ActionValueText> actionValueTextPrefab;

    Ref<CanvasGroup> shieldPulse;
    Ref<CanvasGroup> poisonPulse;
    Ref<CanvasGroup> buffPulse;
    Ref<CanvasGroup> debuffPulse;
    Ref<CanvasGroup> cleansePulse;
    Ref<CanvasGroup> damagePulse;
    Ref<CanvasGroup> entityPulse;

    Ref<TriggeredEffect> gainShieldEffect;
    Ref<TriggeredEffect> buffEffect;
    Ref<TriggeredEffect> debuffEffect;
    Ref<TriggeredEffect> cleanseEffect;
    Ref<TriggeredEffect> shieldDamageEffect;
    Ref<TriggeredEffect> shieldBreakEffect;

    /// Holds both faces. It shakes and turns, and leaves the card's own node free to be moved.
    Ref<Node> body;
    Ref<Node> front;
    Ref<Node> back;

    Event<> OnPointerEnterEvent;
    Event<> OnPointerExitEvent;

    /// None before it is bound, and once the combatant is gone: a dying card outlives its enemy.
    const Ref<GameplayEntity>& AssignedEntity() const { return assignedEntity; }
    /// A card is bound once. Its pointer events become the combatant's.
    virtual void AssignEntity(GameplayEntity& entity);
    /// Draws everything again from the combatant.
    void Refresh();
    virtual void SetAvatar(const Sprite& sprite);

    void SetHighlighted(bool highlight) override;
    void SetDimmed(bool dimmed) override;
    /// The preview lasts until `HideChange`.
    void ShowChange(const EntityChange& change);
    void HideChange();

    // A new turn first finishes the one that is running.

    Sequence DoTurnOver(Action halfTurnAction = {});
    Sequence DoTurnSwapFrontBack(Action halfTurnAction = {});
    Sequence DoTurnFromBack();
    /// The second half of a turn.
    Sequence DoTurnFrom90();
    /// Edge-on, and so unseen.
    void TurnTo90();
    void SwapToBack();
    void SwapToFront();
    void SwapFrontBack();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

protected:
    /// What it subscribes to goes into `lifetimeSubscriptions`.
    virtual void SubscribeEntityEvents();
    virtual void RefreshEffects();
    virtual void OnHealthChanged(int healthChange);
    virtual void OnStaminaChanged(const ValueChangeInfo& change);
    virtual void OnDamageReceived(const EntityHealth::HealthChangeInfo& info);
    virtual void OnDied() {}
    virtual void EntityViewClick() {}
    virtual void EntityViewHold() {}

    /// Flashes an overlay, in place of any flash that it is showing: one played backwards over another would end
    /// where that one stood, and leave the overlay lit.
    static void Pulse(CanvasGroup& target, bool inverse = false, int repeats = 2, float pulseLength = 0.5f);
    /// Plays the first of the effects, if there is one.
    void SpawnFx(const std::vector<std::string>& templates) const;
    void SpawnFx(const std::vector<std::string>& templates, Vec2 position) const;

private:
    void RefreshHealth();
    void RefreshStamina();
    void RefreshShield();
    void ShowShieldChange(int change);

    void OnShieldChanged(int shieldChange);
    void OnHealthDamaged(int damage);
    void OnShieldDamaged(int damage, bool broken);
    void OnEffectReceived(EntityEffectType type);
    void OnDebuffReceived(EntityEffectType type);
    void OnCleanse();
    void OnDodgeSuccess();
    void SpawnFloatingText(int value, const Color& color);
    void DamageShake();

    Tween HalfTurn(float fromDegrees, float toDegrees);
    void SetTurn(float degrees);
    void CancelPress();

    Ref<GameplayEntity> assignedEntity;
    Tween turn;
    bool isPointerDown = false;
    /// Numbers that come in quick succession stand side by side.
    std::size_t recentNumbers = 0;
};

} // namespace Kestrun::Gameplay
