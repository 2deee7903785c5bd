#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// Where the overview and the upgrade rows spell out a hero's figures and passive ability at one tier.
struct HeroTierLabels {
    void Show(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const;

    Ref<Text> healthText;
    Ref<Text> staminaText;
    Ref<Text> manaText;
    Ref<Image> skillIcon;
    Ref<Text> skillTitleText;
    Ref<Text> skillDescriptionText;
};

} // namespace Kestrun
