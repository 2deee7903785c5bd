#pragma once

#include "battle/entities/GameplayEntity.h"
#include "content/enums/CharacterEnums.h"

#include <memory>
#include <string>

namespace Kestrun::Gameplay {

/// The player's hero as a combatant. It alone has mana, and it keeps an estimate of the damage that is coming.
/// It dies the moment its health runs out.
class HeroEntity final : public GameplayEntity {
public:
    Event<> OnIncomingDamageChanged;
    Event<> OnManaChanged;

    void Init(Kestrun::Hero& ownedHero);

    EntityType Type() const override { return EntityType::Hero; }
    std::string Name() const override;
    Kestrun::Hero& Hero() const;
    Content::HeroID HeroID() const;
    /// None for a hero without a passive ability.
    const Ref<Gameplay::HeroUnique>& HeroUnique() const { return heroUnique; }
    bool HasMaxStamina() const { return Stamina() >= MaxStamina(); }

    int CurrentMana() const { return currentMana; }
    int MaxMana() const { return maxMana; }
    /// Sets both, without an event.
    void InitMana(int mana);
    void DrainMana(int manaToDrain);
    void RestoreMana(int restoredMana);
    void RefillMana();

    /// The enemies' intended actions that are aimed at the hero.
    const DieActionList& IncomingActions() const { return incomingActions; }
    /// The health that those and its venom are expected to take.
    int IncomingDamage() const { return incomingDamage; }
    void AssignIncomingAction(std::shared_ptr<DieAction> action);
    void ClearIncomingActions();
    /// Drops those of the fallen.
    void CheckIncomingActions();
    void CalculateIncomingDamage();

    void DieClicked(GameplayDie& die) override;
    void DieHeld(GameplayDie& die) override;
    void DieHeldExit(GameplayDie& die) override;
    void DieEnter(GameplayDie& die) override;
    void DieExit(GameplayDie& die) override;
    void DieDragStarted(GameplayDie& die) override;
    void DieDragged(GameplayDie& die) override;
    void DieDragEnded(GameplayDie& die, const DropHits& hits) override;

private:
    void OnDestroy() override;
    void SetMana(int mana);

    Ref<Kestrun::Hero> hero;
    Ref<Gameplay::HeroUnique> heroUnique;
    int currentMana = 0;
    int maxMana = 0;
    DieActionList incomingActions;
    int incomingDamage = 0;
};

} // namespace Kestrun::Gameplay
