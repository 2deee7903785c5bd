#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/monkey/Origins.h"
#include "playtest/monkey/Whim.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace Playtest {
namespace {

using namespace Kestrun;

/// Draws a save with big balances, many hero cards and dice raised far.
constexpr std::uint64_t LateSeed = 6;

/// A player hours in, as the monkey makes one: the share of the campaign won, and what it would have collected.
MenuController& Late(Driver& game, float progress) {
    Whim whim(LateSeed);
    SetOut(game, {"a late save", {}, progress}, whim);
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *MenuController::Instance();
}

/// The die that has the most sides bought, which the dice page puts first.
int MostRaisedDie() {
    const auto& dice = DieManager::Instance()->DieList();
    const auto best = std::ranges::max_element(
        dice, {}, [](const Die* die) { return std::pair(die->NumberOfSidesUpgrades(), die->Tier()); });
    return (*best)->DieID();
}

} // namespace

void DefineLateGameGallery(Gallery& gallery) {
    gallery.Add("late-world", [](Driver& game) { Late(game, 0.8f); });
    gallery.Add("late-map", [](Driver& game) {
        Late(game, 0.8f);
        game.TapWhenReady("SelectWorld");
    });
    gallery.Add("late-heroes", [](Driver& game) { Late(game, 1.f).OpenHeroScreen(); });
    gallery.Add("late-hero-info", [](Driver& game) {
        Late(game, 1.f).OpenHeroScreen();
        game.TapWhenReady("HeroCard#1");
    });
    gallery.Add("late-hero-last-tier", [](Driver& game) {
        MenuController& menu = Late(game, 1.f);
        const Ref<Hero> hero = HeroManager::Instance()->HeroList().front();
        hero->Data().SetTier(hero->MaxTier());
        GameData::Save();
        menu.OpenHeroScreen();
        game.TapWhenReady("HeroCard#1");
    });
    gallery.Add("late-dice", [](Driver& game) { Late(game, 1.f).OpenDiceScreen(); });
    gallery.Add("late-die-info", [](Driver& game) {
        Late(game, 1.f).OpenDiceScreen();
        game.TapWhenReady(fmt::format("Die{}", MostRaisedDie()));
    });
    gallery.Add("late-shop", [](Driver& game) { Late(game, 1.f).OpenShopScreen(); });
    gallery.Add("late-spellbook", [](Driver& game) {
        Late(game, 1.f);
        game.TapWhenReady("SpellbookButton");
    });
}

} // namespace Playtest
