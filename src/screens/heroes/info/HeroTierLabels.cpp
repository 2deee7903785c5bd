#include "screens/heroes/info/HeroTierLabels.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

#include <string>
#include <vector>

namespace Kestrun {

void HeroTierLabels::Show(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const {
    healthText->SetText(std::to_string(tier.heroHealth));
    staminaText->SetText(std::to_string(tier.heroStamina));
    manaText->SetText(std::to_string(tier.heroMana));
    skillIcon->SetSprite(hero.pasiveIconSprite);
    skillTitleText->SetText(Translate(hero.passiveTranslationID));
    const std::vector<FormatArgument> values(tier.heroPassive.begin(), tier.heroPassive.end());
    skillDescriptionText->SetText(LocalizationManager::GetText(hero.passiveDescTranslationID, values));
}

} // namespace Kestrun
