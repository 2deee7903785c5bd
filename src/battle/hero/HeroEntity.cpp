/*
 * Extends the combatant with mana, a running estimate of incoming damage and the player's handling
 * of the dice. Enemy actions are collected through AssignIncomingAction, and Init subscribes to
 * events that can alter the estimate, such as changed effects, shield, deaths and used dice, so
 * that it is worked out again. Pointer events on dice go on to GameplayController. Init has to run
 * before Name, Hero or HeroID, which dereference the hero it stores.
 */
#include "battle/hero/HeroEntity.h"

#include "battle/GameplayController.h"
#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/dice/GameplayDie.h"
#include "battle/uniques/HeroUnique.h"
#include "data/heroes/Hero.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

bool HasLivingSource(const DieAction& action) {
    const GameplayEntity* source = action.SourceEntity();
    return source && source->IsAlive();
}

// A stunned source or a shackled die only leaves the action out of the sum; it stays in the list
// and counts again at the first calculation after that has passed.
bool WillBePlayed(const DieAction& action) {
    return HasLivingSource(action) && !action.SourceEntity()->HasStun() && action.SourceDie() &&
           !action.SourceDie()->Shackled();
}

} // namespace

void HeroEntity::Init(Kestrun::Hero& ownedHero) {
    hero = ownedHero;
    InitCharacter(ownedHero.HeroContent().CharacterID());
    InitHealth(ownedHero.MaxHealth());
    InitStamina(ownedHero.MaxStamina());
    InitMana(ownedHero.MaxMana());
    heroUnique = Gameplay::HeroUnique::AddHeroUniqueComponent(*this);

    // Subscribed after the set-up above, so the effect that InitHealth adds sets off no estimate.
    lifetimeSubscriptions += OnEffectsChanged.Subscribe([this] { CalculateIncomingDamage(); });
    lifetimeSubscriptions += OnShieldValueChanged.Subscribe([this](int) { CalculateIncomingDamage(); });
    lifetimeSubscriptions += GameplayEvents::OnEntityDied_.Subscribe([this] { CheckIncomingActions(); });
    lifetimeSubscriptions += GameplayEvents::OnDieUsed.Subscribe([this](GameplayDie&) { CalculateIncomingDamage(); });
    lifetimeSubscriptions += GameplayEvents::OnEnemyEffectsChanged.Subscribe([this] { CheckIncomingActions(); });
    // Also raised by damage to a hero who is already dead; CheckAliveState then returns early, so
    // the death is announced once.
    lifetimeSubscriptions += entityHealth.OnHealthEqualZero.Subscribe([this] { CheckAliveState(); });
}

void HeroEntity::OnDestroy() {
    // Clearing the effects must not start estimates in a battle that is being taken apart.
    lifetimeSubscriptions.Clear();
    GameplayEntity::OnDestroy();
}

std::string HeroEntity::Name() const {
    return hero->NameTranslation();
}

Hero& HeroEntity::Hero() const {
    return *hero;
}

HeroID HeroEntity::HeroID() const {
    return hero->HeroID();
}

void HeroEntity::InitMana(int mana) {
    currentMana = maxMana = mana;
}

void HeroEntity::DrainMana(int manaToDrain) {
    SetMana(currentMana - manaToDrain);
}

void HeroEntity::RestoreMana(int restoredMana) {
    SetMana(currentMana + restoredMana);
}

void HeroEntity::RefillMana() {
    SetMana(maxMana);
}

// Holds mana between 0 and the maximum: draining 5 from 3 leaves 0. The event follows even when
// nothing changed.
void HeroEntity::SetMana(int mana) {
    currentMana = std::max(0, std::min(mana, maxMana));
    OnManaChanged.Raise();
}

void HeroEntity::AssignIncomingAction(std::shared_ptr<DieAction> action) {
    incomingActions.push_back(std::move(action));
    CalculateIncomingDamage();
}

void HeroEntity::ClearIncomingActions() {
    incomingActions.clear();
    CalculateIncomingDamage();
}

void HeroEntity::CheckIncomingActions() {
    std::erase_if(incomingActions, [](const auto& action) { return !HasLivingSource(*action); });
    CalculateIncomingDamage();
}

// Mark is added to each attack that does damage and once to the venom, which no shield lessens.
// With a mark of 2, attacks of 5 and 4, a shield of 6 and a venom of 3, the result is (3 + 2) + (7
// + 6 - 6) = 12.
void HeroEntity::CalculateIncomingDamage() {
    const int mark = EffectValue(EntityEffectType::Mark);
    int attacks = 0;
    for (const auto& action : incomingActions) {
        if (const int damage = WillBePlayed(*action) ? action->IncomingDamage() : 0; damage > 0)
            attacks += damage + mark;
    }
    const int venom = HasEffect(EntityEffectType::Venom) ? EffectValue(EntityEffectType::Venom) + mark : 0;

    // Only an estimate: it sets the shield against every attack, those that pierce it too.
    incomingDamage = venom + std::max(0, attacks - Shield());
    OnIncomingDamageChanged.Raise();
}

void HeroEntity::DieClicked(GameplayDie& die) {
    GameplayController::Instance()->HeroDieClicked(die);
}

void HeroEntity::DieHeld(GameplayDie& die) {
    GameplayEntity::DieHeld(die);
    GameplayController::Instance()->HeroDieHeld(die);
}

void HeroEntity::DieHeldExit(GameplayDie& die) {
    GameplayEntity::DieHeldExit(die);
    GameplayController::Instance()->HeroDieHeldExit(die);
}

void HeroEntity::DieEnter(GameplayDie& die) {
    GameplayController::Instance()->HeroDieEnter(die);
}

void HeroEntity::DieExit(GameplayDie& die) {
    GameplayController::Instance()->HeroDieExit(die);
}

void HeroEntity::DieDragStarted(GameplayDie& die) {
    GameplayController::Instance()->BeginDrag(die);
}

void HeroEntity::DieDragged(GameplayDie& die) {
    GameplayController::Instance()->Drag(die);
}

void HeroEntity::DieDragEnded(GameplayDie& die, const DropHits& hits) {
    GameplayController::Instance()->Drop(die, hits);
}

} // namespace Kestrun::Gameplay
