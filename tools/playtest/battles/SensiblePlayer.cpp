/*
 * Chooses one move at a time by putting a worth on everything that the player could do now. An
 * affordable spell that beats a set bar goes first, then a reroll that pays, and after that the
 * dice are split into those to use and those to give up for stamina. Of that plan just the first
 * step is returned, and the next call works everything out anew from the changed battle. What is
 * remembered between calls is the turn and the number of moves asked for in it.
 */
#include "playtest/battles/SensiblePlayer.h"

#include "battle/GameplayController.h"
#include "battle/commands/UseSpellCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/hero/HeroEntity.h"
#include "content/ContentConstants.h"
#include "data/spells/SpellManager.h"
#include "playtest/battles/Appraiser.h"

#include <algorithm>
#include <optional>

namespace Playtest {

using namespace Kestrun;

namespace {

/// Some sides can be used again and again for nothing.
constexpr int MostMovesInATurn = 40;

/// A die that can still be played, with the best use of it.
struct Option {
    Ref<GameplayDie> die;
    Target target;
    double worth = 0;
};

/// Which of the options to use, one bit each. The others are given up for stamina.
using Plan = unsigned;

GameplayController& Battle() {
    return *GameplayController::Instance();
}

int Cost(const DieSide& side) {
    return Battle().StaminaDisabled() ? 0 : side.StaminaCost();
}

int SacrificeGain(const DieSide& side) {
    // With no gain, giving up a die adds nothing to a plan's stamina and nothing to a side's
    // worth.
    if (!Battle().SacrificingEnabled() || Battle().Hero().HasEffect(EntityEffectType::ShortBreath))
        return 0;
    const auto& constants = ContentConstants::Instance();
    return side.IsEmpty() ? constants.staminaPerEmptyDice : constants.staminaPerDice;
}

/// Lower goes first: what strengthens other dice, then plain sides, then what cashes in, repeats or spends all.
int PlaceInTurn(const GameplayDie& die) {
    using enum DieActionType;
    const auto shows = [&](std::initializer_list<DieActionType> types) {
        return std::ranges::any_of(types, [&](DieActionType type) { return die.HasAction(type); });
    };
    // The groups are tested from the last place to the first, so a die that fits several takes the
    // latest. One with both `BuffCritical` and `Exert` gets 3, not 0.
    if (shows({UntapDice, Exert, Transfusion, RegenStamina}) || die.RolledSide().HasKeyword(DieActionKeyword::Flurry))
        return 3;
    if (shows({ShieldDamage, Torment, Bully, DoubleVenom}))
        return 2;
    return shows({BuffBlessed, BuffCritical, BuffLeech, DebuffMark, DebuffVenom}) ? 0 : 1;
}

std::vector<Option> ListOptions(const Appraiser& appraiser) {
    std::vector<Option> options;
    for (const Ref<GameplayDie>& die : Battle().Hero().AssignedDice()) {
        if (!Battle().CanDragDie(*die))
            continue;
        // The worth starts at 0 and has to be exceeded, so a die without a useful target stays in
        // the list with worth 0. It can still be rerolled or given up.
        Option best{.die = die};
        for (const Target& target : die->GetPossibleTargets()) {
            if (const double worth = appraiser.UseWorth(*die, target); worth > best.worth)
                best = {die, target, worth};
        }
        options.push_back(best);
    }
    // Within a place the higher worth goes first, hence the minus sign. Being stable, the sort
    // keeps equal dice in the hero's order, so the same battle gives the same choice.
    std::ranges::stable_sort(options, {},
                             [](const Option& option) { return std::pair(PlaceInTurn(*option.die), -option.worth); });
    return options;
}

std::optional<Move> ChooseSpell(const Appraiser& appraiser) {
    if (Battle().SpellsDisabled())
        return {};
    std::optional<Move> best;
    // A charge is gone for good, so it has to do more than a die.
    double bestWorth = 1.2 * appraiser.Punch();
    for (const Ref<Spell>& spell : SpellManager::Instance()->SpellList()) {
        if (Battle().Hero().CurrentMana() < spell->ManaCost() || spell->Charges() <= 0)
            continue;
        UseSpellCommand command(spell->SpellID());
        for (const Target& target : Battle().GetAllTargets()) {
            command.SetCommandTarget(target);
            // A target that the command refuses counts as 0. As a worth must be strictly higher to
            // win, the first of several equal choices stays.
            if (const double worth = command.CanBeExecuted() ? appraiser.SpellWorth(*spell, target) : 0;
                worth > bestWorth) {
                best = {.kind = Move::Kind::CastSpell, .spell = spell->SpellID(), .target = target};
                bestWorth = worth;
            }
        }
    }
    return best;
}

bool IsWorthRerolling(const GameplayDie& die, const Appraiser& appraiser) {
    const HeroEntity& hero = Battle().Hero();
    // The health paid must leave the hero alive, so a price equal to its health is refused.
    // Stamina may go down to exactly 0.
    if (!Battle().CanReroll() || !Battle().heroDiceController->CanRoll(die) ||
        Battle().RerollHealthDamage() >= hero.Health() || Battle().RerollStaminaCost() > hero.Stamina())
        return false;

    // A side can be played or given up, so it counts as the better of the two, both measured after
    // stamina.
    const auto netWorth = [&](const DieSide& side) {
        return std::max(appraiser.SideWorth(side) - Cost(side) * appraiser.StaminaWorth(),
                        SacrificeGain(side) * appraiser.StaminaWorth());
    };
    double expected = 0;
    for (const auto& side : die.DieSides()) {
        const bool lucky = side->HasKeyword(DieActionKeyword::Lucky);
        // Averages over the sides, each equally likely. A lucky side adds its full worth once
        // more, with no cost taken off: worth 12 at no cost, one side of six brings (12 + 12) / 6
        // = 4.
        expected +=
            (netWorth(*side) + (lucky ? appraiser.SideWorth(*side) : 0)) / static_cast<double>(die.DieSides().size());
    }
    const double price = Battle().RerollHealthDamage() * appraiser.HealthWorth() +
                         Battle().RerollStaminaCost() * appraiser.StaminaWorth();
    // The gain has to exceed the price. With 5 expected and a price of 1, a rolled side worth 3 is
    // rerolled and one worth 4 is kept.
    return expected - price > netWorth(die.RolledSide());
}

bool Uses(Plan plan, std::size_t index) {
    // The lowest bit stands for the first option: plan 5, binary 101, uses options 0 and 2.
    return (plan >> index & 1U) != 0;
}

// Tries every split of the dice, so three options mean 8 plans and each further die doubles the
// work. The bits refer to positions in `options`, so `FirstMoveOf` must get the same list in the
// same order.
Plan ChoosePlan(const std::vector<Option>& options, const Appraiser& appraiser) {
    const HeroEntity& hero = Battle().Hero();
    Plan best = 0;
    double bestWorth = -1;
    for (Plan plan = 0; plan < 1U << options.size(); ++plan) {
        int stamina = hero.Stamina();
        double worth = 0;
        for (std::size_t index = 0; index < options.size(); ++index) {
            const DieSide& side = options[index].die->RolledSide();
            // Only the sum at the end of the turn is looked at. With 2 stamina, a die that costs 3
            // fits if another brings in 1.
            stamina += Uses(plan, index) ? -Cost(side) : SacrificeGain(side);
            worth += Uses(plan, index) ? options[index].worth : 0;
        }
        // Stamina above the hero's maximum would be lost, so it adds no worth.
        worth += std::min(stamina, hero.MaxStamina()) * appraiser.StaminaWorth();
        // Starting at -1 lets a plan worth 0 be accepted. Between equal plans the one with the
        // lower number stays.
        if (stamina >= 0 && worth > bestWorth) {
            best = plan;
            bestWorth = worth;
        }
    }
    return best;
}

/// A die is given up as late as possible, so that none of its stamina spills over.
Move FirstMoveOf(Plan plan, const std::vector<Option>& options) {
    const HeroEntity& hero = Battle().Hero();
    const Option* toUse = nullptr;
    const Option* toGiveUp = nullptr;
    for (std::size_t index = 0; index < options.size(); ++index) {
        // The last die to give up overwrites the earlier ones, while the first die to use is kept.
        // A die that the plan uses at worth 0 is passed over.
        if (!Uses(plan, index))
            toGiveUp = &options[index];
        else if (!toUse && options[index].worth > 0)
            toUse = &options[index];
    }

    // If the stamina is too low for the next die, a die is given up first to raise it. At 1
    // stamina and a cost of 2, the sacrifice below comes before the use.
    if (toUse && Cost(toUse->die->RolledSide()) <= hero.Stamina())
        return {.kind = Move::Kind::UseDie, .die = toUse->die, .target = toUse->target};
    if (toGiveUp && Battle().SacrificingEnabled() && !Battle().StaminaDisabled() && !hero.HasMaxStamina())
        return {.kind = Move::Kind::Sacrifice, .die = toGiveUp->die};
    // A default `Move` is `FinishTurn`, so an empty answer ends the turn.
    return {};
}

Move ChooseDieMove(const Appraiser& appraiser) {
    const std::vector<Option> options = ListOptions(appraiser);
    for (const Option& option : options) {
        // Rerolls come before any plan, since a new side changes what the plan would be built on.
        if (IsWorthRerolling(*option.die, appraiser))
            return {.kind = Move::Kind::Reroll, .die = option.die};
    }
    return FirstMoveOf(ChoosePlan(options, appraiser), options);
}

} // namespace

Move SensiblePlayer::ChooseMove() {
    const int currentTurn = GameplayController::Statistics().battleTurnsCounter;
    // `exchange` stores the current turn and gives back the one before, so the count restarts once
    // at each new turn.
    if (std::exchange(turn, currentTurn) != currentTurn)
        movesThisTurn = 0;
    // The 41st request within a turn ends it, whatever the dice still offer.
    if (++movesThisTurn > MostMovesInATurn)
        return {};

    const Appraiser appraiser;
    if (const auto spell = ChooseSpell(appraiser))
        return *spell;
    return ChooseDieMove(appraiser);
}

Move SensiblePlayer::ChooseMoveWithoutSpells() {
    // Keeps no count, so `MostMovesInATurn` does not apply here.
    return ChooseDieMove(Appraiser());
}

} // namespace Playtest
