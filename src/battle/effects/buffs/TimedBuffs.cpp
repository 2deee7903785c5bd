/*
 * Fills the dodge description with the configured dodge value, rounded to a whole number.
 */
#include "battle/effects/buffs/TimedBuffs.h"

#include "content/ContentConstants.h"

namespace Kestrun::Gameplay {

std::string DodgeEffect::Description() const {
    return GetDescriptionTranslation({RoundToInt(ContentConstants::Instance().dodgeValue)});
}

} // namespace Kestrun::Gameplay
