/*
 * Binds a card to one hero and keeps it current. Init stores the hero and its record, draws the
 * card and subscribes to tier and copy changes, which lead back to the same drawing step.
 * FillAhead uses that step too, but stores nothing. The upgrade indicator is worked out apart from
 * the drawing.
 */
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
#include "utility/collections/Collections.h"

namespace Kestrun {
namespace {

// For tier 3 this puts a 3 below the caption, at 180 percent of the label's size.
std::string LevelOf(int tier) {
    return fmt::format("Lvl.\n<size=180%>{}", tier);
}

} // namespace

void HeroScreenHeroItemView::Init(const ContentHeroes::ParsedHero& hero) {
    heroContent = &hero;
    heroData = &GameData::GetHeroData(hero.heroID);
    ShowName(hero);
    Refresh();
    // Both handles are overwritten on every binding, so the card holds subscriptions for one hero
    // at a time.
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
    // Before Init there is no record, and the call does nothing.
    if (heroData)
        ShowTier(*heroData, tier, true);
}

// The level comes from the argument, but the lock state is read from the record. The amounts are
// filled in with or without selectCopies, which decides just whether a tab is selected.
void HeroScreenHeroItemView::ShowTier(HeroData& data, int tier, bool selectCopies) {
    heroAvatarImage->SetSprite(RewardArt::HeroPortrait(data.HeroID()));
    rarityTabController->Init(data);
    if (selectCopies)
        rarityTabController->SelectHighestOwned(data);
    levelLabel->SetText(LevelOf(tier));
    ShowLocked(!data.IsUnlocked());
}

void HeroScreenHeroItemView::Refresh() {
    if (heroData)
        SetTier(heroData->UnlockedTier());
}

// Adding the record of a hero that has none is left to binding, which fills that card itself.
void HeroScreenHeroItemView::FillAhead(const ContentHeroes::ParsedHero& hero) {
    // Searches the existing records, whereas Init's lookup may add one. Without a record the card
    // stays untouched.
    HeroData* data = FindBy(GameData::HeroesData(), &HeroData::HeroID, hero.heroID);
    if (!data)
        return;
    ShowName(hero);
    ShowTier(*data, data->UnlockedTier(), false);
}

void HeroScreenHeroItemView::ShowName(const ContentHeroes::ParsedHero& hero) {
    // If the character is not found, the previous text remains.
    if (const auto* character = ContentWorld::Instance().GetCharacter(hero.CharacterID()))
        heroNameText->SetText(character->NameTranslation());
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
    // A call about another hero switches the pulse off instead of being ignored: on hero A's card,
    // a call for hero B with canUpgrade true still deactivates it.
    if (canUpgrade && heroContent && heroContent->heroID == heroID)
        pulsatingUIElement->ActivateIn();
    else
        pulsatingUIElement->Deactivate();
}

void HeroScreenHeroItemView::ShouldLock(bool lock) {
    // This veil is independent of the padlock, which tells whether the hero is owned.
    lockImage->SetActive(lock);
    button->SetInteractable(!lock);
}

} // namespace Kestrun
