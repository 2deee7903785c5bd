/*
 * Runs the life of an effect on its bearer: binding hooks it to a phase event, each tick triggers
 * it, and by default a trigger counts the duration down until the effect has itself removed. The
 * card holds the state that stacking and ticking change. The bearer is set only between `Bind` and
 * `UnBind`, and removal and change notices do nothing without it.
 */
#include "battle/effects/EntityEffect.h"

#include "battle/entities/GameplayEntity.h"
#include "battle/phases/EnemyActionsPhase.h"
#include "battle/phases/EnemyDiceRollPhase.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "localization/LocalizationManager.h"

#include <algorithm>
#include <vector>

namespace Kestrun::Gameplay {
namespace {

Event<>* PhaseEvent(EntityEffect::Tick tick, bool forHero) {
    using enum EntityEffect::Tick;
    switch (tick) {
    case OwnTurnStart:
        // The enemies' turn spans two phases: it starts with their dice roll and ends with their
        // actions.
        return forHero ? &PlayerActionsPhase::OnPhaseStart.Get() : &EnemyDiceRollPhase::OnPhaseStart.Get();
    case OwnTurnEnd: return forHero ? &PlayerActionsPhase::OnPhaseEnd.Get() : &EnemyActionsPhase::OnPhaseEnd.Get();
    // Asks again for the other side: for the hero this is the end of the enemies' actions. It goes
    // one level deep, as `OwnTurnEnd` answers directly.
    case OpponentsTurnEnd: return PhaseEvent(OwnTurnEnd, !forHero);
    case EnemyTurnEnd: return &EnemyActionsPhase::OnPhaseEnd.Get();
    case Never: break;
    }
    return nullptr;
}

} // namespace

EntityEffect::EntityEffect(const Card& card)
    : card(card), content(ContentDice::Instance().GetEntityEffect(card.type)) {}

const ContentDice::ParsedEntityEffect& EntityEffect::Content() const {
    return content ? *content : Required(content, "effect {}", EnumName(Type()));
}

std::string EntityEffect::Name() const {
    return Content().NameTranslation();
}

std::string EntityEffect::Description() const {
    return Translate(Content().descTranslationID);
}

std::string EntityEffect::GetDescriptionTranslation(std::initializer_list<int> parameters) const {
    const std::vector<FormatArgument> arguments(parameters.begin(), parameters.end());
    return LocalizationManager::GetText(Content().descTranslationID, arguments);
}

void EntityEffect::Bind(GameplayEntity& entity) {
    bearer = entity;
    // Needs the bearer set above, since the side decides the event.
    ScheduleTick();
    OnBind();
}

void EntityEffect::UnBind() {
    // Runs first, while the subclass can still reach its bearer. The tick subscription is not
    // dropped here.
    OnUnBind();
    StopListening();
    bearer = nullptr;
}

// An effect that moves between enemies keeps its place among the phase's listeners. A venom can transform its bearer in
// the middle of that event, and the other effects that move along must still tick exactly once.
void EntityEffect::ScheduleTick() {
    Event<>* const event = PhaseEvent(card.tick, bearer->IsHero());
    // Also covers `Never`, where both are null, so `Subscribe` below is not reached through a null
    // pointer.
    if (event == tickEvent)
        return;

    tickEvent = event;
    tickSubscription = event->Subscribe([this] {
        // The subscription outlasts `UnBind`, so an unbound effect still hears the phase and has
        // to ignore it.
        if (!bearer)
            return;
        const auto keepAlive = shared_from_this();
        TriggerEffect();
    });
}

void EntityEffect::Stack(const EntityEffect& other) {
    switch (card.stacking) {
    case Stacking::KeepFirst: break;
    case Stacking::AddDurations: card.duration += other.Duration(); break;
    case Stacking::AddValues: SetValue(Value() + other.Value()); break;
    case Stacking::ReplaceDuration: card.duration = other.Duration(); break;
    case Stacking::KeepLarger:
        // Value and duration are compared separately: 3 for one turn and 2 for four turns make 3
        // for four turns.
        card.value = std::max(Value(), other.Value());
        card.duration = std::max(Duration(), other.Duration());
        break;
    }
}

void EntityEffect::DecrementDuration() {
    if (IsInfinite())
        return;

    card.duration = std::max(Duration() - 1, 0);
    // A duration of 2 falls to 1 and is announced; 1 falls to 0 and the effect is removed.
    if (Duration() == 0)
        RemoveEffect();
    else
        NotifyChanged();
}

void EntityEffect::RemoveEffect() {
    if (bearer)
        bearer->RemoveEffect(*this);
}

void EntityEffect::MoveTo(GameplayEntity& entity) {
    // Removal may drop the last other owner, so this pointer keeps the effect alive. It has to
    // happen while `bearer` still names the old combatant.
    auto self = shared_from_this();
    RemoveEffect();
    entity.AddEffect(std::move(self));
}

void EntityEffect::NotifyChanged() const {
    if (bearer)
        bearer->OnEffectsChanged.Raise();
}

} // namespace Kestrun::Gameplay
