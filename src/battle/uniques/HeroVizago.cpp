/*
 * Keeps the hero in one stance at a time, each backed by a status effect whose strength is read
 * from a side of his own die. Init subscribes to the hero being prepared and then enters the
 * starting stance; later switches also go through ActivateStance, which swaps the effect, updates
 * the die and the view, and raises the event last. A stance's enum value doubles as the index of
 * its die side, so the two orders have to agree.
 */
#include "battle/uniques/HeroVizago.h"

#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/effects/StanceEffects.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "content/ContentHeroes.h"
#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "localization/LocalizationManager.h"
#include "utility/collections/Collections.h"

#include <array>
#include <stdexcept>

namespace Kestrun::Gameplay {
namespace {

constexpr std::array Stances{VizagoStanceType::Stance1, VizagoStanceType::Stance2, VizagoStanceType::Stance3,
                             VizagoStanceType::Stance4};
constexpr std::array StanceEffectTypes{EntityEffectType::Stance1, EntityEffectType::Stance2, EntityEffectType::Stance3,
                                       EntityEffectType::Stance4};
// The three stances that are not active take two faces each, which makes 3 * 2 = 6 sides.
constexpr std::size_t FacesPerStance = 2;

} // namespace

void HeroVizago::Init(HeroEntity& entity) {
    HeroUnique::Init(entity);
    lifetimeSubscriptions += GameplayController::Instance()->OnHeroPrepared.Subscribe([this] {
        const auto& parameters = ContentHeroes::Instance().heroVizago;
        ActivateStance(parameters.startingStance, parameters.startingActive);
    });
}

std::string HeroVizago::PassiveAbilityDescription() const {
    return Translate("status_stance_general_info");
}

void HeroVizago::ActivateStance(VizagoStanceType stanceType, bool executeActiveEffect) {
    // Created before anything is removed: an unknown stance throws here and leaves the old effect
    // in place.
    auto stanceEffect = CreateStanceEffect(stanceType);
    // Clears all four types instead of looking at the current stance, so it also works for the
    // first stance and when the same one is entered again.
    for (const EntityEffectType type : StanceEffectTypes)
        heroEntity->RemoveEffect(type);
    heroEntity->AddEffect(std::move(stanceEffect));

    if (executeActiveEffect)
        StressEnemies();
    ShowOtherStancesOnDie(stanceType);
    BattlePresentation::View().StanceChanged(stanceType);

    // Set before the event, so a listener that reads CurrentStance() gets the new stance. The
    // steps above still run with the old one.
    currentStance = stanceType;
    OnStanceActivated.Raise(stanceType);
}

const ContentDice::ParsedDieSide& HeroVizago::GetStanceDieSide(VizagoStanceType stanceType) const {
    // The enum value is used as the index unchanged, so a stance of value 2 reads the third side.
    return *heroEntity->Hero().HeroDie()->GetDieCurrentSides().at(static_cast<std::size_t>(stanceType));
}

std::shared_ptr<EntityEffect> HeroVizago::CreateStanceEffect(VizagoStanceType stanceType) const {
    // The strength is the value of the side's first action, so changing that side changes the
    // stance.
    const int strength = GetStanceDieSide(stanceType).actionFirst.actionValue;
    const auto& prices = ContentHeroes::Instance().heroVizago;

    using enum VizagoStanceType;
    switch (stanceType) {
    case Stance1: return std::make_shared<WhiteStanceEffect>(strength);
    case Stance2: return std::make_shared<YellowStanceEffect>(strength, prices.yellowRerollCost);
    case Stance3: return std::make_shared<RedStanceEffect>(strength, prices.redStaminaReduction);
    case Stance4: return std::make_shared<GreenStanceEffect>(strength, prices.greenStaminaCost);
    default: throw std::out_of_range("stanceType");
    }
}

void HeroVizago::StressEnemies() const {
    for (const auto& enemy : GameplayEnemiesController::Instance()->EnemyList())
        enemy->AddEffect(std::make_shared<StressedEffect>(PassiveValue(0)));
}

void HeroVizago::ShowOtherStancesOnDie(VizagoStanceType stanceType) const {
    const auto* const die = FindBy(heroEntity->AssignedDice(), &GameplayDie::DieType, DieType::Hero);
    // Without a die of the Hero type among the assigned ones there is nothing to repaint, and the
    // stance still changes.
    if (!die)
        return;

    // Filled in stance order: with Stance2 active the sides show stances 1, 1, 3, 3, 4, 4.
    GameplayDie::ContentSides sides;
    for (const VizagoStanceType stance : Stances) {
        if (stance != stanceType)
            sides.insert(sides.end(), FacesPerStance, &GetStanceDieSide(stance));
    }
    (*die)->SetDieSides(sides);
}

} // namespace Kestrun::Gameplay
