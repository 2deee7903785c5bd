/*
 * Registers entries for the world pages: selection, map, equipment and the summary after a battle.
 * They build on each other, as EnterWorlds sets the progress and opens the selection, EnterMap
 * goes on to the map, and EnterEquipment goes on from there to the choice of hero and dice.
 * ShowSummary branches off after EnterWorlds and hands over a made-up result, so no battle is
 * played.
 */
#include "content/ContentWorld.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/records/LevelData.h"
#include "playtest/gallery/Gallery.h"
#include "screens/world/WorldScreen.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Playtest {

using namespace Kestrun;

namespace {

/// The world page of a player who has won so many levels of a world.
void EnterWorlds(Driver& game, int world, int levelsWon) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    BattleManager& battles = *BattleManager::Instance();
    battles.UnlockWorld(world);
    // Worlds count from 0 and levels from 1. With levelsWon = 7, levels 1 to 7 are completed and
    // level 8 is unlocked; with 0 the loop does not run and the world is merely open.
    for (int level = 1; level <= levelsWon; ++level) {
        battles.GetLevelData(world, level)->Complete();
        battles.UnlockNextLevel(world, level);
    }
    // Selected before the page opens, so that the page comes up on this world.
    battles.SelectWorld(world);
    WorldScreen::Instance()->OpenWorldSelection();
}

void EnterMap(Driver& game, int world, int levelsWon) {
    EnterWorlds(game, world, levelsWon);
    game.TapWhenReady("SelectWorld");
}

void EnterEquipment(Driver& game) {
    EnterMap(game, 0, 7);
    // A full store of energy keeps the battle button from failing for want of it.
    EnergyManager::DebugMaxEnergy();
    // Heroes and dice are unlocked before the equipment page opens, so that any card on it can be
    // chosen.
    for (const auto& hero : HeroManager::Instance()->HeroList())
        HeroManager::Instance()->UnlockHero(hero->HeroID());
    for (const auto& die : DieManager::Instance()->DieList())
        DieManager::Instance()->UnlockDie(die->DieID());
    // Level 8 is the one that the seven wins above have just unlocked. Change the two numbers
    // together.
    game.TapWhenReady("Level8");
    game.TapWhenReady("LevelDetails/Battle");
}

void ShowSummary(Driver& game, GameResult result, bool challengeMet) {
    constexpr int Level = 8;
    constexpr int Exp = 45;
    // A victory counts level 8 among the levels won, while after a defeat only the seven before it
    // are.
    EnterWorlds(game, 0, result == GameResult::Win ? Level : Level - 1);
    BattleManager& battles = *BattleManager::Instance();
    Hero& hero = *HeroManager::Instance()->GetHero(HeroID::sir_ralf);
    // The dice must be selected first, because the loop below credits experience to the selected
    // ones.
    hero.SelectDice({1, 103, 301});
    battles.SelectHero(hero);
    for (const auto& die : hero.GetSelectedDice())
        die->CreditExp(Exp);
    // Follows the crediting, since the experience decides which tiers are available. The summary
    // is then given the same 45 points.
    hero.HeroDie()->DebugUnlockAvailableTiers();
    WorldScreen::Instance()->OpenSummary({result, *battles.GetLevelData(0, Level), {}, {challengeMet}, Exp, true});
    game.Wait(3);
}

} // namespace

void DefineWorldGallery(Gallery& gallery) {
    gallery.Add("world-selection", [](Driver& game) { EnterWorlds(game, 0, 7); });
    gallery.Add("world-selection-second", [](Driver& game) { EnterWorlds(game, 1, 3); });
    gallery.Add("world-selection-locked", [](Driver& game) {
        EnterWorlds(game, 0, 7);
        game.TapWhenReady("NextWorld");
    });
    // World 1 is unlocked without a win, and the tap then leads to the page after it.
    gallery.Add("world-selection-coming-soon", [](Driver& game) {
        EnterWorlds(game, 1, 0);
        game.TapWhenReady("NextWorld");
    });

    gallery.Add("world-map-start", [](Driver& game) { EnterMap(game, 0, 0); });
    gallery.Add("world-map-details", [](Driver& game) {
        EnterMap(game, 0, 7);
        game.TapWhenReady("Level8");
    });
    gallery.Add("world-map-second", [](Driver& game) { EnterMap(game, 1, 13); });
    // Opens a level that is already won, the last of the 19. "world-map-details" opens the first
    // one not yet won.
    gallery.Add("world-map-second-details", [](Driver& game) {
        EnterMap(game, 1, 19);
        game.TapWhenReady("Level19");
    });

    gallery.Add("world-equipment-heroes", EnterEquipment);
    gallery.Add("world-equipment-ready", [](Driver& game) {
        EnterEquipment(game);
        for (const char* card : {"Heroes/Hero1", "Dice/Die103", "Dice/Die201"})
            game.TapWhenReady(card);
    });

    gallery.Add("world-summary-victory", [](Driver& game) { ShowSummary(game, GameResult::Win, false); });
    gallery.Add("world-summary-triumph", [](Driver& game) { ShowSummary(game, GameResult::Win, true); });
    gallery.Add("world-summary-defeat", [](Driver& game) { ShowSummary(game, GameResult::Lose, false); });
    // The tutorials' hints on top stand where the outcome must stay in sight.
    gallery.Add("world-summary-hint", [](Driver& game) {
        ShowSummary(game, GameResult::Win, true);
        WindowController::Instance()->ShowTutorialHintWindow("tutorial_map_02_b", true, false, true, {}, true);
        game.Wait(0.5);
    });
}

} // namespace Playtest
