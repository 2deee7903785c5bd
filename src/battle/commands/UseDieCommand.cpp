/*
 * Carries out the use of one rolled die on its targets. The constructor sorts the targets into
 * entities and dice and builds lists of actions from them; nothing is executed until the routines
 * run. `GameplayCommand::Execute` then awaits the three steps in order: the start notifies the
 * die, the execution resolves list after list, and the finish handles FollowUp and Focus. Die,
 * user and targets are held as `Ref`s that can become empty during a wait, so the code tests them
 * again afterwards.
 */
#include "battle/commands/UseDieCommand.h"

#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/entities/GameplayEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "content/ContentConstants.h"
#include "core/audio/GameSoundsSO.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

// Seconds before each action lands, counted from the attack sound if there is one.
constexpr float ActionWindUp = 0.3f;

// Only these two types meet counter, thorns and the attack dodge in `ResolveAttack`.
bool IsAttack(const DieAction& action) {
    return action.Type() == DieActionType::Damage || action.Type() == DieActionType::ShieldDamage;
}

// An entity that is gone counts as fallen too, so an empty `Ref` may be passed.
bool HasFallen(const Ref<GameplayEntity>& entity) {
    return !entity || !entity->IsAlive();
}

// `All` wins over Ranged: a ranged side aimed at everyone plays the global sound.
void PlayAttackSound(const DieSide& side) {
    auto sound = &GameSoundsSO::basicAttack;
    if (side.TargetType() == TargetType::All)
        sound = &GameSoundsSO::globalAttack;
    else if (side.HasKeyword(DieActionKeyword::Ranged))
        sound = &GameSoundsSO::rangedAttack;
    BattlePresentation::Host().PlaySound(sound);
}

// Accepts an empty effect, so the result of `GetEffect` can be passed on untested.
void Retaliate(const std::shared_ptr<EntityEffect>& effect, const std::shared_ptr<DieAction>& attack,
               GameplayEntity& attacker) {
    if (effect)
        attacker.ApplyDamage(effect->Value(), DamageSource(attack, {effect}));
}

} // namespace

UseDieCommand::UseDieCommand(GameplayDie& sourceDie, const std::vector<Target>& targets)
    : sourceDie(sourceDie), sourceEntity(sourceDie.DieOwner()) {
    for (const Target& target : targets) {
        if (GameplayEntity* entity = target.Entity())
            targetEntities.emplace_back(entity);
        else if (GameplayDie* die = target.Die())
            targetDice.emplace_back(die);
    }
    // Reads both target lists, so it has to come after the loop.
    PrepareActions();
}

// Starts from empty lists, so a second call replaces the actions instead of doubling them.
void UseDieCommand::PrepareActions() {
    targetsActions.clear();
    const auto addList = [this](DieActionList actions) {
        if (!actions.empty())
            targetsActions.push_back(std::move(actions));
    };

    // If the user is among the targets, both actions go to it; otherwise only those with Self do.
    // With Damage first and a Self Shield second, aimed at one enemy, `onUser` holds just the
    // Shield.
    const bool aimedAtUser = Contains(targetEntities, sourceEntity);
    DieActionList onUser;
    for (const DieActionNumber number : DieActionNumbers) {
        if (sourceDie->HasAction(number) && (aimedAtUser || sourceDie->HasKeyword(number, DieActionKeyword::Self)))
            onUser.emplace_back(DieAction::CreateAction(*sourceDie, number))->SetTarget(*sourceEntity);
    }
    addList(std::move(onUser));

    for (GameplayEntity* entity : targetEntities) {
        // The user's actions were collected above and would otherwise run twice.
        if (entity && entity != sourceEntity)
            addList(DieAction::CreateTargetActions(*sourceDie, *entity));
    }
    for (GameplayDie* die : targetDice) {
        if (die)
            addList(DieAction::CreateTargetActions(*sourceDie, *die));
    }
}

DieActionList UseDieCommand::DieActions() const {
    DieActionList all;
    for (const DieActionList& actions : targetsActions)
        all.insert(all.end(), actions.begin(), actions.end());
    return all;
}

void UseDieCommand::RemoveFallenTargets() {
    std::erase_if(targetEntities, HasFallen);
}

// Also false when the die is gone, even if its user still stands.
bool UseDieCommand::IsUserAlive() const {
    return sourceDie && !HasFallen(sourceEntity);
}

Routine UseDieCommand::StartRoutine() {
    if (!sourceDie)
        co_return;
    sourceDie->Notify_DieUse();
    co_await NextFrame();
}

Routine UseDieCommand::ExecutionRoutine() {
    if (!sourceDie)
        co_return;
    co_await NextFrame();
    if (!IsUserAlive())
        co_return;
    // Has to happen before the loop, because it may rebuild `targetsActions`, which the loop
    // iterates over.
    TurnOnUserIfDazed();

    // Lasts until this routine ends. An enemy death raised in that time counts as a kill with this
    // die, whatever caused it.
    const Subscription killNotice = GameplayEvents::OnEnemyDied.Subscribe([this](EnemyEntity&) {
        if (sourceDie)
            GameplayEvents::OnEnemyKilledWithDie.Raise(*sourceDie);
    });
    for (const DieActionList& actions : targetsActions) {
        if (!IsUserAlive() || skipRemainingTargets)
            break;
        co_await ActionsRoutine(actions);
        co_await NextFrame();
        GameplayEnemiesController::Instance()->CheckAliveEnemies();
    }
}

void UseDieCommand::TurnOnUserIfDazed() {
    const auto dazed = sourceEntity->GetEffect(EntityEffectType::Dazed);
    // The effect's value is a percentage: 25 gives a threshold of 0.25. On a hit the user becomes
    // the only entity target, which makes `PrepareActions` aim both actions at it; targeted dice
    // stay targeted.
    if (dazed && Random::Value() < static_cast<float>(dazed->Value()) / 100.f) {
        targetEntities = {sourceEntity};
        PrepareActions();
    }
}

Routine UseDieCommand::ActionsRoutine(DieActionList actions) {
    for (const auto& action : actions) {
        const auto canLand = [&] { return sourceDie && (action->TargetEntity() || action->TargetDie()); };
        if (!canLand())
            co_return;
        if (IsAttack(*action))
            PlayAttackSound(sourceDie->RolledSide());
        co_await WaitForSeconds(ActionWindUp);
        // The die or the target may have gone during the wind-up.
        if (!canLand())
            co_return;

        const Outcome outcome = Resolve(action);
        // A dodge cancels the rest of the die, unless that was aimed at everyone or at its user.
        if (outcome == Outcome::Dodged)
            skipRemainingTargets = sourceDie->Target() != TargetType::All && sourceDie->Target() != TargetType::Self;
        if (outcome != Outcome::Done)
            co_return;
        co_await NextFrame();
    }
}

UseDieCommand::Outcome UseDieCommand::Resolve(const std::shared_ptr<DieAction>& action) {
    GameplayEntity* target = action->TargetEntity();
    if (target && IsAttack(*action))
        return ResolveAttack(action, *target);

    // The dodge is asked for last, so only for an offensive action on an entity.
    const bool avoided = target && action->Purpose() == DieActionPurpose::Offensive && target->GetDebuffDodgeResult();
    if (!avoided)
        action->Execute();
    // An avoided debuff also counts as done, so later actions on this target still follow, unlike
    // after a dodged attack.
    return Outcome::Done;
}

UseDieCommand::Outcome UseDieCommand::ResolveAttack(const std::shared_ptr<DieAction>& action, GameplayEntity& target) {
    // Counter and thorns strike before the dodge is rolled, so also at an attack that then misses.
    GameplayEntity& user = *sourceEntity;
    // Hitting oneself provokes no counter, though thorns below still apply.
    if (&target != &user)
        Retaliate(target.GetEffect(EntityEffectType::Counter), action, user);
    if (!user.IsStanding())
        return Outcome::UserFell;
    Retaliate(target.GetEffect(EntityEffectType::Thorny), action, user);
    if (!user.IsStanding())
        return Outcome::Done;

    if (target.GetResultDodgeEffect())
        return Outcome::Dodged;
    action->Execute();
    return Outcome::Done;
}

Routine UseDieCommand::FinishRoutine() {
    if (!sourceDie)
        co_return;
    sourceDie->Notify_DieUsed();

    const DieSide& side = sourceDie->RolledSide();
    // One fallen target among several is enough. This needs the fallen to be in `targetEntities`
    // still, so calling `RemoveFallenTargets` earlier would lose the FollowUp.
    if (side.HasKeyword(DieActionKeyword::FollowUp) && std::ranges::any_of(targetEntities, HasFallen))
        sourceDie->AllowUse(true);
    if (side.HasKeyword(DieActionKeyword::Focus)) {
        const auto& constants = ContentConstants::Instance();
        sourceEntity->AddEffect(std::make_shared<FocusedEffect>(1, constants.focusReq, constants.focusBonus));
    }
    co_await NextFrame();
}

} // namespace Kestrun::Gameplay
