#pragma once

#include "battle/BattleFwd.h"
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/enums/EffectEnums.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

namespace Kestrun::Gameplay {

/// A rule that is attached to one combatant for a while. A subclass declares its `Card` and overrides only what a card
/// cannot say; many are mere markers, which the rules that they bend look for. Make effects with `std::make_shared`.
class EntityEffect : public std::enable_shared_from_this<EntityEffect> {
public:
    /// The duration of an effect that shows none.
    static constexpr int Endless = std::numeric_limits<int>::max();
    /// Where a growing value stops. It is far beyond anyone's health, and small enough to be multiplied safely.
    static constexpr int ValueLimit = 99'999;

    /// When `TriggerEffect` runs. Debuffs end with their bearer's turn and guards with the opponents', so that a
    /// duration of 1 covers the next turn of the side to which it matters.
    enum class Tick { Never, OwnTurnStart, OwnTurnEnd, OpponentsTurnEnd, EnemyTurnEnd };
    /// What a second effect of the same type does to the one that is carried.
    enum class Stacking { KeepFirst, AddDurations, AddValues, ReplaceDuration, KeepLarger };

    struct Card {
        EntityEffectType type;
        int value = 0;
        int duration = Endless;
        Tick tick = Tick::Never;
        Stacking stacking = Stacking::KeepFirst;
        /// It never counts down.
        bool infinite = false;
        /// Its icon shows the duration although it has a value.
        bool displayDuration = false;
    };

    EntityEffect(const EntityEffect&) = delete;
    EntityEffect& operator=(const EntityEffect&) = delete;
    virtual ~EntityEffect() = default;

    /// An enemy's starting effect. Throws a `ContentError` for a type that is no passive, and for too few values.
    static std::shared_ptr<EntityEffect> CreateEffect(const ContentEnemies::ParsedEnemyEffect& effectContent);

    EntityEffectType Type() const { return card.type; }
    int Value() const { return card.value; }
    int Duration() const { return card.duration; }
    bool IsInfinite() const { return card.infinite; }
    /// Whether its icon shows the duration in place of the value. A number below 1, or `Endless`, is not shown.
    bool DisplayDuration() const { return card.displayDuration || Value() <= 0 || Value() == Endless; }

    /// Throws a `ContentError` if its type has no row.
    const ContentDice::ParsedEntityEffect& Content() const;
    virtual std::string Name() const;
    /// Meant: Stun, Critical, Momentum and Armored have none. The die sides and the glossary explain them.
    virtual std::string Description() const;
    virtual EntityEffectPurpose EffectPurpose() const { return Content().effectPurpose; }

    /// These three are for the combatant that keeps the effect. An unbound effect may be bound again.
    void Bind(GameplayEntity& entity);
    void UnBind();
    virtual void Stack(const EntityEffect& other);

    /// Counts down, unless it is overridden.
    virtual void TriggerEffect() { DecrementDuration(); }
    virtual void DecrementDuration();
    /// Adds to the value.
    virtual void ModifyValue(int change) { SetValue(Value() + change); }
    /// Has the bearer remove it, which may destroy it.
    void RemoveEffect();
    /// Leaves its bearer and is offered, as it is, to another combatant.
    void MoveTo(GameplayEntity& entity);

protected:
    explicit EntityEffect(const Card& card);

    /// None while it is not bound.
    const Ref<GameplayEntity>& Bearer() const { return bearer; }
    void SetValue(int value) { card.value = std::min(value, ValueLimit); }
    void SetDuration(int duration) { card.duration = duration; }
    void NotifyChanged() const;
    std::string GetDescriptionTranslation(std::initializer_list<int> parameters) const;

    virtual void OnBind() {}
    virtual void OnUnBind() {}

    /// Until the effect is unbound. The effect outlives the call, even if it removes itself.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        subscriptions += event.Subscribe([this, listener](Args... args) {
            const auto keepAlive = shared_from_this();
            listener(args...);
        });
    }
    void StopListening() { subscriptions.Clear(); }

private:
    void ScheduleTick();

    Card card;
    const ContentDice::ParsedEntityEffect* content;
    Ref<GameplayEntity> bearer;
    Subscriptions subscriptions;
    const Event<>* tickEvent = nullptr;
    Subscription tickSubscription;
};

} // namespace Kestrun::Gameplay
