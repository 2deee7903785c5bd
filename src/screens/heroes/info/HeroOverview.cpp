/*
 * Fills the head of a hero's details and keeps it in step with the hero's unlocked tier. SetHero
 * sets what depends on the hero alone, then leaves the rest to SetTier, which also runs again
 * whenever the tier changes. ReadyAhead prepares the same texts and portrait without showing them.
 */
#include "screens/heroes/info/HeroOverview.h"

#include "content/ContentWorld.h"
#include "data/save/GameData.h"
#include "engine/render/SpriteCache.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/cards/RarityTabs.h"
#include "ui/rewards/RewardArt.h"
#include "ui/widgets/GrayableGraphic.h"

#include <algorithm>

namespace Kestrun {
namespace {

std::string LevelOf(int tier) {
    return fmt::format("Lvl.\n<size=120%>{}", tier);
}

/// A hero not unlocked yet shows the figures of its first tier.
const ContentHeroes::ParsedHeroTier* ShownTier(const ContentHeroes::ParsedHero& hero, int tier) {
    return hero.GetHeroTier(std::max(1, tier));
}

} // namespace

void HeroOverview::SetHero(const ContentHeroes::ParsedHero& hero, int tier) {
    heroContent = &hero;
    heroImage->SetSprite(RewardArt::HeroPortrait(hero.heroID));
    if (const auto* character = ContentWorld::Instance().GetCharacter(hero.CharacterID()))
        nameText->SetText(character->NameTranslation());
    SetTier(tier);
    // One subscription is held at a time, so the next hero's takes the place of this one.
    tierChanges =
        GameData::GetHeroData(hero.heroID).OnUnlockedTierChanged.Subscribe([this](int reached) { SetTier(reached); });
}

// Needs a hero from SetHero. The level and figures follow the argument, but the rarity tabs and
// the greying follow the save data.
void HeroOverview::SetTier(int tier) {
    HeroData& data = GameData::GetHeroData(heroContent->heroID);
    tabController->Init(data);
    tabController->SelectHighestOwned(data);
    // Shows the tier as passed: 0 reads as level 0, beside the figures of tier 1.
    levelText->SetText(LevelOf(tier));
    for (const auto& graphic : grayableGraphics)
        graphic->SetGrayedOut(!data.IsUnlocked(), lockedColor);

    if (const auto* tierContent = ShownTier(*heroContent, tier))
        tierLabels.Show(*heroContent, *tierContent);
    else
        Log::Error("Hero {} has no tier {}", heroContent->CharacterID(), tier);
}

// Works from its arguments alone, so it can run before SetHero.
void HeroOverview::ReadyAhead(const ContentHeroes::ParsedHero& hero, int tier) const {
    if (const auto* character = ContentWorld::Instance().GetCharacter(hero.CharacterID()))
        nameText->ShapeAhead(character->NameTranslation());
    levelText->ShapeAhead(LevelOf(tier));
    SpriteCache::Shared().Expect(RewardArt::HeroPortrait(hero.heroID));
    if (const auto* tierContent = ShownTier(hero, tier))
        tierLabels.ReadyAhead(hero, *tierContent);
}

} // namespace Kestrun
