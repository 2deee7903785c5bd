/*
 * Writes a hero's figures and passive ability at one tier into a set of labels. Show and
 * ReadyAhead both go through EachText with a different action, so the strings measured ahead are
 * the ones shown later.
 */
#include "screens/heroes/info/HeroTierLabels.h"

#include "engine/render/SpriteCache.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

#include <string>
#include <vector>

namespace Kestrun {

void HeroTierLabels::Show(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const {
    EachText(hero, tier, [](Text& text, std::string value) { text.SetText(std::move(value)); });
    // The icon is not a text, so EachText leaves it out; a further picture has to be added both
    // here and in ReadyAhead.
    skillIcon->SetSprite(hero.pasiveIconSprite);
}

void HeroTierLabels::ReadyAhead(const ContentHeroes::ParsedHero& hero,
                                const ContentHeroes::ParsedHeroTier& tier) const {
    EachText(hero, tier, [](const Text& text, const std::string& value) { text.ShapeAhead(value); });
    SpriteCache::Shared().Expect(hero.pasiveIconSprite);
}

// Defined here because its only callers are the two methods above.
template <class Use>
void HeroTierLabels::EachText(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier,
                              Use use) const {
    use(*healthText, std::to_string(tier.heroHealth));
    use(*staminaText, std::to_string(tier.heroStamina));
    use(*manaText, std::to_string(tier.heroMana));
    use(*skillTitleText, Translate(hero.passiveTranslationID));
    // The passive's values go to the translated description in their content order.
    const std::vector<FormatArgument> values(tier.heroPassive.begin(), tier.heroPassive.end());
    use(*skillDescriptionText, LocalizationManager::GetText(hero.passiveDescTranslationID, values));
}

} // namespace Kestrun
