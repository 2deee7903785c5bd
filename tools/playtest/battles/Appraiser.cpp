/*
 * Estimates what using a die, a side or a spell is worth in the current battle, as one number in
 * points of damage. The constructor takes stock of the hero and the living enemies and fixes the
 * exchange rates for stamina and health, so an appraiser has to be built afresh when the battle
 * changes. The public estimates break a choice down into deeds, each a type with a value, and pass
 * them to the functions for the hero, an enemy or a die. Those return gains as positive and harm
 * as negative numbers, which are simply added up.
 */
#include "playtest/battles/Appraiser.h"

#include "battle/GameplayController.h"
#include "battle/actions/DamageActions.h"
#include "battle/commands/UseDieCommand.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "content/ContentConstants.h"
#include "data/heroes/Hero.h"
#include "data/spells/Spell.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;
using Action = DieActionType;
using Effect = EntityEffectType;

namespace {

constexpr std::array ActionNumbers{DieActionNumber::First, DieActionNumber::Second};
// Worths are summed, so this has to be low enough to outweigh the gains that the same die brings.
constexpr double OwnDeathWorth = -1000;
// Also the price of stress that is used up: Bully with value 1 on 5 stress is worth 5 * (1 - 1.4)
// = -2, with value 2 it is worth 3.
constexpr double StressPointWorth = 1.4;
/// Few enemies outlive their venom for longer.
constexpr int VenomHorizon = 4;

/// The values that the combatant's dice show for this action, over all their sides.
std::vector<int> ValuesOf(const GameplayEntity& entity, Action type) {
    std::vector<int> values;
    for (const auto& die : entity.AssignedDice()) {
        for (const auto& side : die->DieSides()) {
            // A side counts by its first action alone; a second action is left out of these
            // averages.
            if (side->GetActionType(DieActionNumber::First) == type)
                values.push_back(side->GetActionValue(DieActionNumber::First));
        }
    }
    return values;
}

double Sum(const std::vector<int>& values) {
    double sum = 0;
    for (const int value : values)
        sum += value;
    return sum;
}

// Averages the sides that attack, with stress and venom counted one and a half times. Blows of 3,
// 4 and 5 and a stress of 4 give (12 + 6) / 4 = 4.5. A hero without such sides divides by 1
// instead of 0 and gets the minimum of 2.
double PunchOf(const HeroEntity& hero) {
    const auto blows = ValuesOf(hero, Action::Damage);
    const auto stresses = ValuesOf(hero, Action::Stress);
    const auto venoms = ValuesOf(hero, Action::DebuffVenom);
    const auto count = static_cast<double>(blows.size() + stresses.size() + venoms.size());
    return std::max(2.0, (Sum(blows) + 1.5 * (Sum(stresses) + Sum(venoms))) / std::max(count, 1.0));
}

/// The damage of an average turn.
double ThreatOf(const GameplayEntity& enemy) {
    // The sum runs over the sides of all dice, so a sixth of it is the average roll of six-sided
    // dice: sides adding up to 12 give 1 + 2 = 3. The extra 1 keeps an enemy without attacks from
    // counting as nothing.
    return 1 + Sum(ValuesOf(enemy, Action::Damage)) / 6;
}

/// The damage that the enemies' dice that pass the test are about to deal.
double Intended(const HeroEntity& hero, auto test) {
    double damage = 0;
    for (const auto& action : hero.IncomingActions()) {
        const GameplayDie* die = action->SourceDie();
        // Actions without a source die are passed over, and so are dice that a shackle or a stun
        // will keep from acting. An enemy that is already held therefore has no intent left to
        // prevent.
        if (die && !die->Shackled() && !die->DieOwner()->HasStun() && test(*die))
            damage += action->IncomingDamage();
    }
    return damage;
}

double IntentOf(const HeroEntity& hero, const GameplayEntity& enemy) {
    return Intended(hero, [&](const GameplayDie& die) { return die.DieOwner() == &enemy; });
}

// Adds up the venom of the coming turns as it fades. If it lost 1 a turn, a venom of 3 would give
// 3 + 2 + 1 + 0 = 6. The inner limit stops faded venom from counting as healing, the outer one
// ignores damage beyond the bearer's health.
double VenomDamage(int venom, const GameplayEntity& bearer) {
    int damage = 0;
    for (int turn = 0; turn < VenomHorizon; ++turn)
        damage += std::max(0, venom - turn * VenomEffect::Multi());
    return std::min(damage, bearer.Health());
}

double EffectsOfPurpose(const GameplayEntity& entity, EntityEffectPurpose purpose) {
    return static_cast<double>(std::ranges::count(entity.EffectList(), purpose, &EntityEffect::EffectPurpose));
}

bool ShowsUsable(const HeroEntity& hero, Action type) {
    return std::ranges::any_of(hero.AssignedDice(),
                               [&](const auto& die) { return !die->IsGrayedOut() && die->HasAction(type); });
}

} // namespace

// Members are set up in the order in which the header declares them: the hero must come first, and
// the punch before the worth of stamina that is derived from it. Health is worth 4 a point when
// the expected damage would kill. Otherwise it goes from 1 at full health to 1.6 near none, with
// 1.3 at half.
Appraiser::Appraiser()
    : hero(GameplayController::Instance()->Hero()),
      punch(PunchOf(hero)),
      // A die that is given up pays for one and a half others.
      staminaWorth(GameplayController::Instance()->StaminaDisabled() ? 0 : punch / 4.5),
      healthWorth(hero.IncomingDamage() >= hero.Health() ? 4 : 1.6 - 0.6 * hero.HealthPercent() / 100),
      canTorment(!ValuesOf(hero, Action::Torment).empty()) {
    for (EnemyEntity* enemy : GameplayEnemiesController::Instance()->EnemyList()) {
        // An enemy that is reviving can count as alive without health, so both are asked.
        if (enemy->IsAlive() && enemy->Health() > 0)
            enemies.push_back(enemy);
    }
}

double Appraiser::UseWorth(GameplayDie& die, const Target& target) const {
    // For a crippled hero the stamina cost is treated as a wound. The shield is added because
    // SelfHarmWorth takes it off again: a cost of 2 behind a shield of 5 is passed as 7 and leaves
    // a wound of 2 for the check on death.
    double worth = hero.HasEffect(Effect::Crippled) ? SelfHarmWorth(die.RolledSide().StaminaCost() + hero.Shield()) : 0;
    // The command is built just to list the actions that the die would cause on this target; it is
    // not carried out here.
    for (const auto& action : UseDieCommand(die, die.GetTargets(target)).DieActions())
        worth += Worth(*action);
    return worth;
}

// Tries the side against each living enemy and keeps the best result. The search starts from 0, so
// a side that does nothing but harm is worth 0 and not less, as is any side when no enemy is left.
double Appraiser::SideWorth(const DieSide& side) const {
    const auto worthAgainst = [&](const GameplayEntity& enemy) {
        double worth = 0;
        for (const DieActionNumber number : ActionNumbers) {
            if (!side.HasAction(number))
                continue;
            Deed deed{side.GetActionType(number), side.Die().GetActionValue(number, &side),
                      side.HasKeyword(number, DieActionKeyword::Penetration)};
            // Counts as a plain blow that also includes shields still to be played: 3 held and 4
            // in hand give 10.5, cut to 10. This must precede the doubling below, which would
            // otherwise be overwritten.
            if (deed.type == Action::ShieldDamage)
                deed = {Action::Damage, static_cast<int>(1.5 * (hero.Shield() + ShieldInHand()))};
            if (side.HasKeyword(number, DieActionKeyword::Sadism) && enemy.HasEffect(Effect::Venom))
                deed.value *= 2;

            // The keyword goes before the side's own target, so one action of an attacking side
            // can still fall on the hero.
            if (side.HasKeyword(number, DieActionKeyword::Self) || side.TargetType() == TargetType::Self)
                worth += WorthOnHero(deed);
            else if (side.TargetType() == TargetType::Single)
                worth += WorthOnEnemy(deed, enemy);
            else
                worth += WorthOnAllEnemies(deed);
        }
        return worth;
    };
    double best = 0;
    for (const GameplayEntity* enemy : enemies)
        best = std::max(best, worthAgainst(*enemy));
    return best;
}

// The target must fit the spell: Untap and Shackle read its die, Shatter and Dissolve its entity,
// without a check for null. Most spells are priced as the die action that they resemble, and an
// unlisted one is worth 0.
double Appraiser::SpellWorth(const Spell& spell, const Target& target) const {
    const int value = spell.SpellContent().value;
    const int duration = spell.SpellContent().duration;
    const auto usableDice = static_cast<double>(
        std::ranges::count_if(hero.AssignedDice(), [](const auto& die) { return !die->IsGrayedOut(); }));
    switch (spell.SpellID()) {
    case SpellID::Cleanse:
    case SpellID::PainTransfer: return WorthOnHero({Action::Cleanse});
    case SpellID::Heal:
        // The comparison serves as a factor of 0 or 1, so healing is worth nothing from 60 percent
        // health upwards.
        return WorthOnHero({Action::Heal, hero.MaxHealth() * value / 100}) * (hero.HealthPercent() < 60);
    case SpellID::Rest:
    // Grows with both the missing stamina and the dice left to spend it on: 4 missing and 3 usable
    // dice give 4 times the worth of a point. At full stamina it is 0.
    case SpellID::Monentum: return staminaWorth * usableDice * (hero.MaxStamina() - hero.Stamina()) / 3;
    case SpellID::Blessing: return value * usableDice;
    case SpellID::Reroll: return punch * usableDice / 4;
    case SpellID::Untap: return WorthOnDie(Action::UntapDice, *target.Die());
    case SpellID::Shackle: return WorthOnDie(Action::DebuffShackle, *target.Die());
    case SpellID::Shatter: return target.Entity()->Shield();
    case SpellID::Dissolve: return WorthOnEnemy({Action::DoubleVenom}, *target.Entity());
    case SpellID::Shield: return WorthOnHero({Action::Shield, value});
    case SpellID::SecondWind: return WorthOnHero({Action::BuffSecondWind, value});
    case SpellID::Invigorate: return WorthOnHero({Action::BuffInvigorated, duration});
    case SpellID::Mark: return WorthOnAllEnemies({Action::DebuffMark, duration});
    case SpellID::Weak: return WorthOnAllEnemies({Action::DebuffWeak, duration});
    case SpellID::GlobalDamage: return WorthOnAllEnemies({Action::Damage, value});
    case SpellID::Pressure: return WorthOnAllEnemies({Action::Stress, value});
    case SpellID::Headwind: return WorthOnAllEnemies({Action::DrainStamina, value});
    default: return 0;
    }
}

double Appraiser::Worth(const DieAction& action) const {
    if (action.TargetDie())
        return WorthOnDie(action.Type(), *action.TargetDie());

    Deed deed{action.Type(), action.ActionValue(), action.HasKeyword(DieActionKeyword::Penetration)};
    // A damage action supplies its own damage value, which takes the place of the plain action
    // value.
    if (const auto* attack = dynamic_cast<const DamageAction*>(&action))
        deed.value = attack->DamageValue();
    if (dynamic_cast<const ShieldDamageAction*>(&action))
        deed.value += static_cast<int>(ShieldInHand());

    const GameplayEntity* receiver = action.TargetEntity();
    // An action without a receiver is judged as one on the hero. A dead enemy is worth 0.
    if (!receiver || receiver->IsHero())
        return WorthOnHero(deed);
    return receiver->IsAlive() ? WorthOnEnemy(deed, *receiver) : 0;
}

// Handles two cases, since any type other than a shackle is judged as an untap. A shackle is worth
// the damage that this very die is about to deal, plus a little so that an idle die still counts.
double Appraiser::WorthOnDie(Action type, const GameplayDie& die) const {
    if (type == Action::DebuffShackle)
        return die.Shackled() ? 0 : 0.5 + Intended(hero, [&](const GameplayDie& other) { return &other == &die; });
    // A die that can still be used gains nothing from being untapped, and dice that untap others
    // are left out so that they do not value one another.
    if (die.CanBeUsed() || die.HasAction(Action::UntapDice))
        return 0;
    // The die has to be paid for again, hence the deduction. The minimum keeps an untap worth
    // something even when the side on top is poor.
    return std::max(SideWorth(die.RolledSide()) - staminaWorth * die.RolledSide().StaminaCost(), 2 * staminaWorth);
}

double Appraiser::WorthOnHero(Deed deed) const {
    const int wounds = hero.MaxHealth() - hero.Health();
    const int tiredness = hero.MaxStamina() - hero.Stamina();
    // Venom is taken out because shield and dodge are valued against blows alone. With 9 expected
    // and a venom of 2, a shield of 10 is credited with 7.
    const int blows = std::max(0, hero.IncomingDamage() - hero.EffectValue(Effect::Venom));
    // An effect that the hero already has adds nothing the second time.
    const auto unlessHeld = [&](Effect effect, double worth) { return hero.HasEffect(effect) ? 0 : worth; };
    switch (deed.type) {
    case Action::Damage: return SelfHarmWorth(deed.value);
    case Action::Shield:
        // Shield beyond the expected blows is wasted, unless a usable die can turn it into damage;
        // then every point counts once more.
        return std::min(deed.value, blows) * healthWorth + (ShowsUsable(hero, Action::ShieldDamage) ? deed.value : 0);
    case Action::Heal: return std::min(deed.value, wounds) * healthWorth;
    case Action::RegenStamina: return deed.value * staminaWorth * 1.1;
    case Action::RegenMana: return hero.CurrentMana() < hero.MaxMana() ? 1 : 0;
    case Action::Transfusion:
        // Each missing point of stamina is bought with a point of health, so a hero at least as
        // tired as healthy would die of it.
        return tiredness >= hero.Health() ? OwnDeathWorth : tiredness * (staminaWorth - healthWorth);
    // All stamina is spent, but no more than the wounds is healed: 5 stamina and 3 wounds give 3
    // points of health for 5 of stamina.
    case Action::Exert: return std::min(hero.Stamina(), wounds) * healthWorth - hero.Stamina() * staminaWorth;
    case Action::Cleanse:
        return 2 * EffectsOfPurpose(hero, EntityEffectPurpose::Debuff) +
               VenomDamage(hero.EffectValue(Effect::Venom), hero);
    case Action::BuffDodge: return unlessHeld(Effect::Dodge, 0.5 * blows * healthWorth) + (deed.value - 1) * punch / 2;
    case Action::BuffCounter:
        return deed.value *
               static_cast<double>(std::ranges::count(hero.IncomingActions(), Action::Damage, &DieAction::Type));
    case Action::BuffBlessed: return deed.value;
    case Action::BuffCritical: return unlessHeld(Effect::Critical, 0.6 * punch);
    case Action::BuffLeech: return unlessHeld(Effect::Leech, std::min<double>(punch, wounds) * healthWorth);
    // Follows an effect that shrinks by one each turn: 3 gives 0.4 * 3 * 4 = 4.8 points of
    // stamina, which is 0.8 * (3 + 2 + 1).
    case Action::BuffInvigorated: return 0.4 * deed.value * (deed.value + 1) * staminaWorth;
    case Action::BuffDeepBreath: return 2 * deed.value * staminaWorth;
    case Action::BuffProtection: return unlessHeld(Effect::Protection, 1.5);
    case Action::BuffSecondWind: return unlessHeld(Effect::SecondWind, deed.value * wounds / 100.0 * healthWorth);
    case Action::DebuffExhaust: return -deed.value * staminaWorth;
    case Action::Stance1:
    case Action::Stance2:
    case Action::Stance3:
    case Action::Stance4: return StanceWorth(deed);
    default: return 0;
    }
}

double Appraiser::WorthOnEnemy(Deed deed, const GameplayEntity& enemy) const {
    const int venom = enemy.EffectValue(Effect::Venom);
    const int stress = enemy.EffectValue(Effect::Stressed);
    // A lasting hindrance bites on the turn that is shown and on the unknown ones after it.
    const auto hindered = [&](Effect effect) {
        // A fresh hindrance stops the attack on show; one already held is merely prolonged, so an
        // average turn is taken instead. With an intent of 8, a threat of 4 and a value of 3 it is
        // 8 + 2 * 4 = 16, or 4 + 8 = 12 if held.
        return (enemy.HasEffect(effect) ? ThreatOf(enemy) : IntentOf(hero, enemy)) + (deed.value - 1) * ThreatOf(enemy);
    };
    switch (deed.type) {
    case Action::Damage:
        // Striking a thorny or countering enemy hurts the hero, which is charged here and may even
        // count as death.
        return HitWorth(enemy, deed.value, deed.piercing) +
               SelfHarmWorth(enemy.EffectValue(Effect::Thorny) + enemy.EffectValue(Effect::Counter));
    case Action::Torment:
        // The deduction is for the stress that is used up, though no more than half the enemy's
        // health in stress is charged.
        return HitWorth(enemy, stress * deed.value, false) - 0.6 * std::min(stress, enemy.Health() / 2);
    case Action::Bully: return stress * (deed.value - StressPointWorth);
    case Action::Stress: return StressWorth(enemy, deed.value);
    case Action::DoubleStress: return StressWorth(enemy, stress);
    // Just the damage added to what the present venom will do anyway counts, so venom on an enemy
    // that is already doomed is worth 0.
    case Action::DebuffVenom: return 0.9 * (VenomDamage(venom + deed.value, enemy) - VenomDamage(venom, enemy));
    case Action::DoubleVenom: return 0.9 * (VenomDamage(2 * venom, enemy) - VenomDamage(venom, enemy));
    case Action::DebuffMark: return std::min(0.5 * punch * deed.value, enemy.Health() / 3.0);
    case Action::DebuffStun: return hindered(Effect::Stun) * healthWorth;
    case Action::DebuffDazed: return 0.8 * hindered(Effect::Dazed) * healthWorth;
    case Action::DebuffWeak: return 0.3 * hindered(Effect::Weak) * healthWorth;
    case Action::DebuffShackle:
        // It is not known here which die will be held, so the intent is spread over the enemy's
        // dice. The lower limit of 1 avoids a division by zero.
        return IntentOf(hero, enemy) / std::max(1.0, static_cast<double>(enemy.AssignedDice().size()));
    case Action::UntapDice: return punch;
    case Action::DebuffCripple: return deed.value;
    case Action::DebuffSlow:
    case Action::DrainStamina: return 0.12 * deed.value * ThreatOf(enemy);
    case Action::Silence: return 2 * EffectsOfPurpose(enemy, EntityEffectPurpose::Buff);
    case Action::BuffMomentum: return -1;
    default: return 0.5;
    }
}

double Appraiser::WorthOnAllEnemies(Deed deed) const {
    double worth = 0;
    for (const GameplayEntity* enemy : enemies)
        worth += WorthOnEnemy(deed, *enemy);
    return worth;
}

// Rates a blow by the health and shield it takes. With 10 health and a threat of 5 the urgency is
// 0.85 + 0.5 * 0.5 = 1.1, so a wound of 4 and a dent of 2 make (4 + 1.2) * 1.1 = 5.72. A kill also
// earns the attack that it prevents, and a dodging enemy halves the whole.
double Appraiser::HitWorth(const GameplayEntity& enemy, int damage, bool piercing) const {
    const auto loss = enemy.ExpectedDamageResult(damage, piercing);
    // Damage beyond the remaining health earns nothing.
    const int wound = std::min(loss.HealthDamageTo0(), enemy.Health());
    const int dent = std::min(loss.TotalDamage() - wound, piercing ? 0 : enemy.Shield());
    // The enemy to go for is the one that does the most harm for the health that it has left.
    const double urgency = 0.85 + 0.5 * std::min(1.0, ThreatOf(enemy) / std::max(1, enemy.Health()));
    const double kill = wound >= enemy.Health() ? IntentOf(hero, enemy) * healthWorth + ThreatOf(enemy) / 2 : 0;
    return ((wound + 0.6 * dent) * urgency + kill) * (enemy.HasEffect(Effect::Dodge) ? 0.5 : 1);
}

double Appraiser::StressWorth(const GameplayEntity& enemy, int stress) const {
    const int held = enemy.EffectValue(Effect::Stressed);
    // Stress counts up to just over half the enemy's health. With 20 health and 8 held, 3 more are
    // useful, so a stress of 5 counts as 3. The amount must not be negative, since clamp needs its
    // upper bound to be no lower than 0.
    const int useful = std::clamp(enemy.Health() / 2 + 1 - held, 0, stress);
    // Stress is best heaped on one enemy, since each Torment needs a die.
    return canTorment ? useful * StressPointWorth * (held > 0 ? 1.1 : 1) : 0;
}

double Appraiser::SelfHarmWorth(int damage) const {
    const int wound = std::max(0, damage - hero.Shield());
    if (wound >= hero.Health())
        return OwnDeathWorth;
    // While blows are expected, the shield that is lost would have been needed, so the full damage
    // is charged and not just the wound. With damage 5, shield 3 and health worth 1.2 that is -6
    // instead of -2.4.
    return -(hero.IncomingDamage() > 0 ? damage : wound) * std::min(healthWorth, 1.5);
}

double Appraiser::StanceWorth(Deed deed) const {
    // Taking any stance is credited with stress on all enemies, by the hero's first passive value.
    // The list of passives must not be empty.
    const double stress = WorthOnAllEnemies({Action::Stress, hero.Hero().PassiveValues().front()});
    const auto attacks =
        static_cast<double>(std::ranges::count(hero.IncomingActions(), Action::Damage, &DieAction::Type));
    // Leaving the fourth stance gains what entering it costs below, so switching back and forth
    // brings no profit from stamina.
    const double relief = hero.HasEffect(Effect::Stance4) ? 2 * staminaWorth : 0;
    switch (deed.type) {
    case Action::Stance2: return stress + relief + attacks * deed.value * staminaWorth;
    case Action::Stance3: return stress + relief + attacks * (deed.value * healthWorth - staminaWorth);
    case Action::Stance4: return stress - 2 * staminaWorth;
    default: return stress + relief;
    }
}

double Appraiser::ShieldInHand() const {
    double shield = 0;
    for (const auto& die : hero.AssignedDice()) {
        for (const DieActionNumber number : ActionNumbers) {
            // Both actions of a die count, but just on the side that it shows and while it can
            // still be used.
            if (!die->IsGrayedOut() && die->GetActionType(number) == Action::Shield)
                shield += die->GetActionValue(number);
        }
    }
    return shield;
}

} // namespace Playtest
