/*
 * Applies percentages from the content constants to damage and heal amounts, and puts the matching
 * values into descriptions. The modifiers are static and look at no bearer, so the caller decides
 * whether the debuff applies.
 */
#include "battle/effects/debuffs/TimedDebuffs.h"

#include "content/ContentConstants.h"

namespace Kestrun::Gameplay {

float MarkEffect::DamageMultiplier() {
    return ContentConstants::Instance().MarkValuePercent();
}

int MarkEffect::ModifyDamage(int damage) {
    const auto amount = static_cast<float>(damage);
    // With a multiplier of 0.5, 5 damage becomes 2.5 + 5, floored to 7.
    return FloorToInt(DamageMultiplier() * amount + amount);
}

std::string MarkEffect::Description() const {
    return GetDescriptionTranslation({RoundToInt(ContentConstants::Instance().markValue)});
}

int WeakEffect::ModifyDamage(int damage) {
    // Flooring can remove a small hit: at 0.25, 1 damage becomes 0.75 and so 0.
    return FloorToInt((1.f - ContentConstants::Instance().WeakValuePercent()) * static_cast<float>(damage));
}

std::string WeakEffect::Description() const {
    return GetDescriptionTranslation({RoundToInt(ContentConstants::Instance().weakValue)});
}

float MoldEffect::HealReductionMultiplier() {
    return ContentConstants::Instance().MoldValuePercent();
}

int MoldEffect::ModifyHeal(int heal) {
    const auto amount = static_cast<float>(heal);
    return FloorToInt(amount - HealReductionMultiplier() * amount);
}

std::string MoldEffect::Description() const {
    return GetDescriptionTranslation({RoundToInt(ContentConstants::Instance().moldValue)});
}

} // namespace Kestrun::Gameplay
