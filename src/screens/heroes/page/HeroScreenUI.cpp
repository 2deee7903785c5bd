/*
 * Runs the hero page, where either the card list or one hero's details is shown. Cards go through
 * two stages: they are made, perhaps one at a time while the page is hidden, and later bound to
 * their heroes all at once. The binding happens on start, or earlier if a tutorial call needs a
 * card. The functions that work ahead do one small step a call and keep their place in counters,
 * so a caller can repeat them until they return false. Opening and closing the details also hides
 * and shows the menu's bottom bar.
 */
#include "screens/heroes/page/HeroScreenUI.h"

#include "core/MenuEvents.h"
#include "core/audio/AudioManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroOverview.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/merge/MergeDuplicatesPopup.h"
#include "ui/menu/MenuController.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <utility>

namespace Kestrun {
namespace {

int IdOf(const Ref<HeroScreenHeroItemView>& card) {
    return static_cast<int>(card->HeroContent()->heroID);
}

/// Switching it off is left to the changes of a hero's copies.
void RefreshHeroUpgradeIndicator() {
    const HeroManager& heroes = *HeroManager::Instance();
    if (heroes.CanMergeOnAnyHero() || heroes.CanBuyAnyUpgradeOnAnyHero())
        MenuEvents::TriggerOnMenuSetScreenButtonIndicator(MenuScreenType::HERO);
}

/// Without adding a record for a hero that has none, which is for binding its card.
int ReachedTier(HeroID heroID) {
    const HeroData* data = FindBy(GameData::HeroesData(), &HeroData::HeroID, heroID);
    return data ? data->UnlockedTier() : 0;
}

} // namespace

void HeroScreenUI::OnStart() {
    PrepareHeroList();
    lifetimeSubscriptions += heroInfoUI->OnBackClose.Subscribe([this] { OnHeroInfoUIClose(); });
}

void HeroScreenUI::PrepareHeroList() {
    // Start and the tutorial calls all come through here, and only the first does the work. A
    // second pass would add another click listener to each card.
    if (std::exchange(listPrepared, true))
        return;
    const auto& heroes = ContentHeroes::Instance().heroes;
    // Cards made ahead count: with 12 heroes and 5 cards made, 7 more are added.
    while (heroViewList.size() < heroes.size())
        AddCard();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const auto& hero = heroes[i];
        heroViewList[i]->Init(hero);
        // The listener keeps a reference into the content's list, so that list must stay in place
        // for as long as the card can be clicked.
        heroViewList[i]->OnClick.AddListener([this, &hero] { OpenInfoUI(hero); });
    }
    RefreshHeroUpgradeIndicator();
}

// Only made: a card that was bound now would have settled its rarity tabs before the player sees them move.
bool HeroScreenUI::MakeCardAhead() {
    // Once the list is bound nothing more is wanted, and the check below holds for any size.
    const std::size_t wanted = listPrepared ? 0 : ContentHeroes::Instance().heroes.size();
    if (heroViewList.size() >= wanted)
        return false;
    AddCard();
    return true;
}

bool HeroScreenUI::FillCardAhead() {
    const auto& heroes = ContentHeroes::Instance().heroes;
    // Only cards that exist can be filled, so false may just mean that filling has caught up with
    // making. After another `MakeCardAhead` it can return true again.
    const std::size_t count = std::min(heroes.size(), heroViewList.size());
    if (listPrepared || cardsFilled >= count)
        return false;
    heroViewList[cardsFilled]->FillAhead(heroes[cardsFilled]);
    ++cardsFilled;
    return true;
}

// The overview at the tier that the hero has reached first, then each of its tiers as a row shows it.
bool HeroScreenUI::ReadyAhead() {
    const auto& heroes = ContentHeroes::Instance().heroes;
    if (heroesReady >= heroes.size())
        return false;
    const auto& hero = heroes[heroesReady];
    // The overview goes with a hero's first step. A hero with 3 tiers takes 3 calls, the first of
    // which readies the overview and a tier. One with no tiers takes a single call, for the
    // overview alone.
    if (tiersReady == 0)
        heroInfoUI->heroOverview->ReadyAhead(hero, ReachedTier(hero.heroID));
    if (tiersReady < hero.heroTiers.size())
        heroInfoUI->heroUpgradesPanel->ReadyAhead(hero, hero.heroTiers[tiersReady]);
    if (++tiersReady >= hero.heroTiers.size()) {
        tiersReady = 0;
        ++heroesReady;
    }
    return true;
}

void HeroScreenUI::AddCard() {
    heroViewList.emplace_back(heroViewTemplate.Instantiate(*heroScrollRect->content));
}

void HeroScreenUI::Open() {
    SetActive(true);
    if (const auto* hero = std::exchange(*StartingHeroTsv, nullptr))
        OpenInfoUI(*hero);
}

void HeroScreenUI::Close() {
    // Left open, it would come back over the next hero and merge this one's copies.
    if (heroInfoUI->mergeDuplicatesPopup->IsOpen())
        heroInfoUI->mergeDuplicatesPopup->Close();
    // Uses `ShowList` instead of `CloseInfoUI`, so that leaving the page does not play the sound
    // of going back to the list.
    if (heroInfoUI->GetNode().IsActiveSelf()) {
        heroInfoUI->SetActive(false);
        ShowList();
    }
    SetActive(false);
}

void HeroScreenUI::OpenInfoUI(const ContentHeroes::ParsedHero& hero) {
    heroInfoUI->Show(hero);
    MenuController::Instance()->HideScreensPanel();
    heroListGo->SetActive(false);
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

void HeroScreenUI::CloseInfoUI() {
    heroInfoUI->SetActive(false);
    OnHeroInfoUIClose();
}

// Does not hide the details itself; `CloseInfoUI` does that before it calls this.
void HeroScreenUI::OnHeroInfoUIClose() {
    ShowList();
    AudioManager::PlaySound(&GameSoundsSO::basicMenu);
}

void HeroScreenUI::ShowList() {
    MenuController::Instance()->ShowScreensPanel();
    heroListGo->SetActive(true);
}

void HeroScreenUI::Refresh() {
    for (const auto& card : heroViewList)
        card->Refresh();
}

void HeroScreenUI::LockAllExcept(int heroID) {
    // `IdOf` reads the hero from a card, so the cards have to be bound before they are compared.
    // The card that is spared is left as it was, not unlocked.
    PrepareHeroList();
    for (const auto& card : heroViewList) {
        if (IdOf(card) != heroID)
            card->ShouldLock(true);
    }
}

void HeroScreenUI::UnLockAll() {
    PrepareHeroList();
    for (const auto& card : heroViewList)
        card->ShouldLock(false);
}

void HeroScreenUI::ShouldShowTutorialHand(int heroID, bool show) {
    // An unknown id has been logged by `GetHeroView` and is otherwise ignored.
    if (const auto card = GetHeroView(heroID))
        card->ShouldShowTutorialHand(show);
}

Ref<HeroScreenHeroItemView> HeroScreenUI::GetHeroView(int heroID) {
    PrepareHeroList();
    if (const auto card = std::ranges::find(heroViewList, heroID, IdOf); card != heroViewList.end())
        return *card;
    Log::Error("The hero page has no card for hero {}", heroID);
    return {};
}

} // namespace Kestrun
