/*
 * Stages the hero page, the windows of single heroes and the dice pass. The hero pictures share
 * one collection, created after the menu is reached and before the page opens. A hero's window is
 * then opened by its card, with one more control tapped where a tab or the merge is wanted.
 */
#include "data/dice_pass/DicePassManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "playtest/gallery/Gallery.h"
#include "screens/dice_pass/DicePassLayout.h"
#include "shop/ShopManager.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowManager.h"

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

MenuController& QuietMenu(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *MenuController::Instance();
}

void OpenHeroes(const Driver& game) {
    MenuController& menu = QuietMenu(game);
    HeroManager& heroes = *HeroManager::Instance();
    // The last two arguments are the tier and the number of copies: 14 of tier 1 and 5 of tier 2
    // here, then 2 of tier 3 for the other hero. All of it comes before OpenHeroScreen, so the
    // page opens on the finished collection.
    heroes.CreateHero(HeroID::sir_ralf, 1, 14);
    heroes.CreateHero(HeroID::sir_ralf, 2, 5);
    heroes.CreateHero(HeroID::jarvo, 3, 2);
    GameData::GetHeroData(HeroID::sir_ralf).UnlockTier(5);
    ShopManager::Instance()->CreditBalance(CurrencyType::Soft, 2400, CurrencySource::Generated);
    menu.OpenHeroScreen();
    game.Wait(0.5);
}

// A null control skips the second tap and leaves the window as it first opens.
void OpenHero(const Driver& game, const char* card, const char* control = nullptr) {
    OpenHeroes(game);
    game.TapWhenReady(card);
    if (control)
        game.TapWhenReady(control);
    game.Wait(0.7);
}

} // namespace

void DefineHeroesGallery(Gallery& gallery) {
    gallery.Add("heroes-page", OpenHeroes);
    gallery.Add("heroes-upgrades", [](Driver& game) { OpenHero(game, "HeroCard#1"); });
    gallery.Add("heroes-story", [](Driver& game) { OpenHero(game, "HeroCard#1", "StoryTab"); });
    gallery.Add("heroes-dice", [](Driver& game) { OpenHero(game, "HeroCard#1", "PowerTab"); });
    gallery.Add("heroes-long-passive", [](Driver& game) { OpenHero(game, "HeroCard#2"); });
    gallery.Add("heroes-locked", [](Driver& game) { OpenHero(game, "HeroCard#3"); });
    gallery.Add("heroes-merge", [](Driver& game) {
        OpenHero(game, "HeroCard#1", "OpenMerge");
        game.Tap("MergeRow1/Slider");
        game.Wait(0.2);
    });
    gallery.Add("dice-pass", [](Driver& game) {
        MenuController& menu = QuietMenu(game);
        DicePassManager& pass = *DicePassManager::Instance();
        pass.Init();
        // Goes ten past what level 3 asks for: 310 if that is 300. The claim follows the
        // experience, as level 1 has to be reached first, and the panel is built last so that it
        // opens on the result.
        pass.AddExp(pass.GetLevelExpRequired(3) + 10);
        pass.ClaimRegularReward(1);
        Instantiate(BuildDicePassPanel, menu.GetNode()).Open();
        game.Wait(0.3);
    });
}

} // namespace Playtest
