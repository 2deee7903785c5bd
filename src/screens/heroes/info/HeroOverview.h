#pragma once

#include "screens/heroes/info/HeroTierLabels.h"

#include <vector>

namespace Kestrun {

class GrayableGraphic;
class RarityTabController;

/// The head of a hero's details: portrait, level, figures, passive ability and copies. It follows the hero's tier.
class HeroOverview final : public Component {
public:
    void SetHero(const ContentHeroes::ParsedHero& hero, int tier);
    /// Tier 0 shows the figures of tier 1.
    void SetTier(int tier);
    /// Readies ahead what showing a hero at a tier needs: measures how the texts space and has the pictures read ahead.
    /// It shows nothing.
    void ReadyAhead(const ContentHeroes::ParsedHero& hero, int tier) const;

    Ref<Text> nameText;
    HeroTierLabels tierLabels;
    Ref<Text> levelText;
    Ref<Image> heroImage;
    Ref<Image> heroBorder;
    std::vector<Ref<GrayableGraphic>> grayableGraphics;
    /// The tint of those graphics while the hero is locked.
    Color lockedColor;
    Ref<RarityTabController> tabController;

private:
    const ContentHeroes::ParsedHero* heroContent = nullptr;
    Subscription tierChanges;
};

} // namespace Kestrun
