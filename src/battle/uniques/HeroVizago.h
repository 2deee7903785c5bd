#pragma once

#include "battle/uniques/HeroUnique.h"
#include "content/ContentDice.h"
#include "content/enums/CharacterEnums.h"

#include <memory>

namespace Kestrun::Gameplay {

/// The stance hero. He is always in one of four stances, and his own die shows the other three.
class HeroVizago final : public HeroUnique {
public:
    Event<VizagoStanceType> OnStanceActivated;

    void Init(HeroEntity& entity) override;
    std::string PassiveAbilityDescription() const override;

    /// `None` until the hero has been prepared.
    VizagoStanceType CurrentStance() const { return currentStance; }
    /// The active effect stresses every enemy.
    void ActivateStance(VizagoStanceType stanceType, bool executeActiveEffect);
    /// The first four sides of his die are the stances. The value on each is that stance's strength.
    const ContentDice::ParsedDieSide& GetStanceDieSide(VizagoStanceType stanceType) const;

    void DebugActivateWhiteStance() { ActivateStance(VizagoStanceType::Stance1, true); }
    void DebugActivateYellowStance() { ActivateStance(VizagoStanceType::Stance2, true); }
    void DebugActivateRedStance() { ActivateStance(VizagoStanceType::Stance3, true); }
    void DebugActivateGreenStance() { ActivateStance(VizagoStanceType::Stance4, true); }

private:
    std::shared_ptr<EntityEffect> CreateStanceEffect(VizagoStanceType stanceType) const;
    void StressEnemies() const;
    void ShowOtherStancesOnDie(VizagoStanceType stanceType) const;

    VizagoStanceType currentStance = VizagoStanceType::None;
};

} // namespace Kestrun::Gameplay
