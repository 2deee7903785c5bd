#include "screens/heroes/cards/HeroScreenHeroItemView.h"

#include "content/ContentWorld.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/cards/RarityTabs.h"
#include "ui/rewards/RewardArt.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

void HeroScreenHeroItemView::Init(const ContentHeroes::ParsedHero& hero) {
    heroContent = &hero;
    heroData = &GameData::GetHeroData(hero.heroID);
    if (const auto* character = ContentWorld::Instance().GetCharacter(hero.CharacterID()))
        heroNameText->SetText(character->NameTranslation());
    Refresh();
    tierChanges = heroData->OnUnlockedTierChanged.Subscribe([this](int tier) { SetTier(tier); });
    copiesChanges = heroData->OnCopiesChanged.Subscribe([this] { Refresh(); });
    if (!disabledIndicator)
        RecomputeIndicator();
}

void HeroScreenHeroItemView::OnEnable() {
    if (disabledIndicator)
        indicator->SetActive(false);
    else if (heroContent)
        RecomputeIndicator();
}

void HeroScreenHeroItemView::SetTier(int tier) {
    if (!heroData)
        return;
    heroAvatarImage->SetSprite(RewardArt::HeroPortrait(heroContent->heroID));
    rarityTabController->Init(*heroData);
    rarityTabController->SelectHighestOwned(*heroData);
    levelLabel->SetText(fmt::format("Lvl.\n<size=180%>{}", tier));
    ShowLocked(!heroData->IsUnlocked());
}

void HeroScreenHeroItemView::Refresh() {
    if (heroData)
        SetTier(heroData->UnlockedTier());
}

void HeroScreenHeroItemView::ShowLocked(bool locked) {
    for (const auto& graphic : grayableGraphics)
        graphic->SetGrayedOut(locked, lockedColor);
    padlock->SetActive(locked);
    rarityTabController->SetActive(!locked);
}

// Only on binding and enabling: the indicator is not meant to follow purchases while the card is in view.
void HeroScreenHeroItemView::RecomputeIndicator() {
    const HeroID heroID = heroContent->heroID;
    const HeroManager& heroes = *HeroManager::Instance();
    RefreshIndicator(heroID, heroes.CanMergeOnHeroAnyTier(heroID) || heroes.CanBuyAnyUpgrade(heroID));
}

void HeroScreenHeroItemView::RefreshIndicator(HeroID heroID, bool canUpgrade) {
    if (canUpgrade && heroContent && heroContent->heroID == heroID)
        pulsatingUIElement->ActivateIn();
    else
        pulsatingUIElement->Deactivate();
}

void HeroScreenHeroItemView::ShouldLock(bool lock) {
    lockImage->SetActive(lock);
    button->SetInteractable(!lock);
}

} // namespace Kestrun
