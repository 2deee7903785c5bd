#include "playtest/battles/SensiblePlayer.h"

#include "battle/GameplayController.h"
#include "battle/actions/DieAction.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/commands/UseSpellCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/previews/DieUseResultCalculator.h"
#include "data/spells/SpellManager.h"

#include <algorithm>
#include <optional>

namespace Playtest {

using namespace Kestrun;

namespace {

// Worth is counted in tenths of a point of health.
constexpr int PointWorth = 10;
constexpr int StaminaWorth = 5;
constexpr int KillWorth = 60;
/// For an action or a spell whose preview shows nothing, such as a status effect.
constexpr int UnseenWorth = 25;
constexpr int OwnDeathWorth = -10'000;
/// Between equal hits, the enemy nearer to death is chosen.
constexpr int FocusWorth = 5;

/// Some sides can be used again and again for nothing.
constexpr int MostMovesInATurn = 40;

struct Option {
    Move move;
    int worth = 0;

    void Consider(Option other) {
        if (other.worth > worth)
            *this = std::move(other);
    }
};

GameplayController& Battle() {
    return *GameplayController::Instance();
}

int WorthToHero(const EntityChange& change) {
    const HeroEntity& hero = Battle().Hero();
    if (hero.Health() + change.healthChange <= 0)
        return OwnDeathWorth;
    const int health = std::min(change.healthChange, hero.MaxHealth() - hero.Health());
    const int shield = std::min(change.shieldChange, hero.IncomingDamage());
    const int urgency = hero.IncomingDamage() >= hero.Health() ? 3 : 1;
    return (health + shield) * PointWorth * urgency + change.staminaChange * StaminaWorth +
           std::min(std::max(0, change.manaChange), hero.MaxMana() - hero.CurrentMana());
}

int WorthOnEnemy(const GameplayEntity& enemy, const EntityChange& change) {
    const int harm = std::min(-change.healthChange, enemy.Health()) * PointWorth -
                     change.shieldChange * PointWorth / 2 - change.staminaChange * StaminaWorth;
    if (harm <= 0)
        return harm;
    const int healthLeft = enemy.Health() + change.healthChange;
    return harm + (healthLeft <= 0 ? KillWorth : FocusWorth - FocusWorth * healthLeft / enemy.MaxHealth());
}

int Worth(const ActionResult& result) {
    int worth = 0;
    for (const auto& [entity, change] : result.EntityChanges()) {
        if (entity->IsAlive())
            worth += entity->IsHero() ? WorthToHero(change) : WorthOnEnemy(*entity, change);
    }
    return worth;
}

bool ShowsNothing(const ActionResult& result) {
    return std::ranges::all_of(result.EntityChanges(), [](const auto& entry) {
        return entry.change.healthChange == 0 && entry.change.shieldChange == 0 && entry.change.staminaChange == 0;
    });
}

bool HasPreview(DieActionType type) {
    using enum DieActionType;
    return type == Damage || type == Shield || type == Heal || type == RegenStamina || type == Torment;
}

int Worth(const DieAction& action) {
    const ActionResult preview = DieUseResultCalculator::CalculateDieActionResult(action);
    if (HasPreview(action.Type()) || !ShowsNothing(preview))
        return Worth(preview);

    const GameplayEntity& receiver = action.TargetDie() ? *action.TargetDie()->DieOwner() : *action.TargetEntity();
    const bool helps = action.Purpose() == DieActionPurpose::Defensive;
    return helps == receiver.IsHero() ? UnseenWorth : -UnseenWorth;
}

Option BestUse(GameplayDie& die) {
    Option best;
    const HeroEntity& hero = Battle().Hero();
    if (hero.HasEffect(EntityEffectType::Crippled) && die.RolledSide().StaminaCost() >= hero.Health())
        return best;

    for (const Target& target : die.GetPossibleTargets()) {
        int worth = 0;
        for (const auto& action : UseDieCommand(die, die.GetTargets(target)).DieActions())
            worth += Worth(*action);
        best.Consider({{.kind = Move::Kind::UseDie, .die = die, .target = target}, worth});
    }
    return best;
}

Option BestSpell() {
    Option best;
    if (Battle().SpellsDisabled())
        return best;
    for (const Ref<Spell>& spell : SpellManager::Instance()->SpellList()) {
        if (Battle().Hero().CurrentMana() < spell->ManaCost() || spell->Charges() <= 0)
            continue;
        UseSpellCommand command(spell->SpellID());
        for (const Target& target : Battle().GetAllTargets()) {
            command.SetCommandTarget(target);
            if (!command.CanBeExecuted())
                continue;
            const ActionResult preview = command.GetCommandResult();
            const int worth = ShowsNothing(preview) ? UnseenWorth : Worth(preview);
            best.Consider({{.kind = Move::Kind::CastSpell, .spell = spell->SpellID(), .target = target}, worth});
        }
    }
    return best;
}

bool CanPayFor(const GameplayDie& die) {
    return Battle().StaminaDisabled() || die.RolledSide().StaminaCost() <= Battle().Hero().Stamina();
}

bool CanRerollForFree(const GameplayDie& die) {
    return Battle().CanReroll() && Battle().RerollHealthDamage() == 0 && Battle().RerollStaminaCost() == 0 &&
           Battle().heroDiceController->CanRoll(die);
}

/// Rerolls what is of no use, plays the best of what it can pay for, and gives up the least useful of the rest.
Move ChooseDieMove() {
    Option best;
    std::optional<Option> leastUseful;
    for (const Ref<GameplayDie>& die : Battle().Hero().AssignedDice()) {
        if (!Battle().CanDragDie(*die))
            continue;
        const Option use = BestUse(*die);
        if (use.worth == 0 && CanRerollForFree(*die))
            return {.kind = Move::Kind::Reroll, .die = die};
        if (CanPayFor(*die))
            best.Consider(use);
        if (!leastUseful || use.worth < leastUseful->worth)
            leastUseful = {{.kind = Move::Kind::Sacrifice, .die = die}, use.worth};
    }

    if (best.worth > 0)
        return best.move;
    if (leastUseful && Battle().SacrificingEnabled() && !Battle().Hero().HasMaxStamina())
        return leastUseful->move;
    return {};
}

} // namespace

Move SensiblePlayer::ChooseMove() {
    const int currentTurn = GameplayController::Statistics().battleTurnsCounter;
    if (std::exchange(turn, currentTurn) != currentTurn)
        movesThisTurn = 0;
    if (++movesThisTurn > MostMovesInATurn)
        return {};

    if (const Option spell = BestSpell(); spell.worth >= UnseenWorth)
        return spell.move;
    return ChooseDieMove();
}

Move SensiblePlayer::ChooseMoveWithoutSpells() {
    return ChooseDieMove();
}

} // namespace Playtest
