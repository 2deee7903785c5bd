/*
 * Attaches to a hero the passive ability that belongs to its ID and stores the numbers that the
 * ability works with. The component is added to the hero's node and initialised in one step, so
 * the hero's data has to be in place by then. A hero may have no ability, so callers have to
 * expect null.
 */
#include "battle/uniques/HeroUnique.h"

#include "battle/hero/HeroEntity.h"
#include "battle/uniques/HeroPassives.h"
#include "battle/uniques/HeroVizago.h"
#include "data/heroes/Hero.h"

namespace Kestrun::Gameplay {
namespace {

HeroUnique* AddAbility(Node& node, HeroID heroID) {
    switch (heroID) {
    case HeroID::sir_ralf: return &node.Add<HeroSirRalf>();
    case HeroID::jarvo: return &node.Add<HeroJarvo>();
    case HeroID::deidre: return &node.Add<HeroDeidre>();
    case HeroID::hortus: return &node.Add<HeroHortus>();
    case HeroID::vizago: return &node.Add<HeroVizago>();
    case HeroID::ushma: return &node.Add<HeroUshma>();
    case HeroID::None: break;
    }
    // A hero ID without a case ends here too, so a new ability stays unattached until it gets one
    // above.
    return nullptr;
}

} // namespace

HeroUnique* HeroUnique::AddHeroUniqueComponent(HeroEntity& heroEntity) {
    HeroUnique* const ability = AddAbility(heroEntity.GetNode(), heroEntity.HeroID());
    if (ability)
        ability->Init(heroEntity);
    return ability;
}

HeroUnique* HeroUnique::Of(GameplayEntity& entity) {
    return entity.IsHero() ? entity.AsHero()->HeroUnique().Get() : nullptr;
}

// An override has to call this before it uses the hero or PassiveValue, which throws while the
// values are empty. The values are copied, so later changes to the hero's data do not reach them.
void HeroUnique::Init(HeroEntity& entity) {
    heroEntity = entity;
    passiveValues = entity.Hero().PassiveValues();
}

std::string HeroUnique::PassiveAbilityName() const {
    return heroEntity->Hero().GetPassiveName();
}

std::string HeroUnique::PassiveAbilityDescription() const {
    return heroEntity->Hero().GetPassiveDescription();
}

} // namespace Kestrun::Gameplay
