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
    /// Readies ahead what `Show` needs: measures how its texts space and has its picture read ahead. It shows nothing.
    void ReadyAhead(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const;

    Ref<Text> healthText;
    Ref<Text> staminaText;
    Ref<Text> manaText;
    Ref<Image> skillIcon;
    Ref<Text> skillTitleText;
    Ref<Text> skillDescriptionText;

private:
    template <class Use>
    void EachText(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier, Use use) const;
};

} // namespace Kestrun
