/*
 * Stages the parts of the game that explain things: the spell list, tooltips, information windows
 * and dialogues. Battle and MenuWindows provide the two usual starting points, a battle in which
 * the player may move and a menu with its windows closed. The entries then tap or hold something,
 * or ask the window controller for a window directly. Those about dialogues only enter a battle,
 * because waiting for the player's move would skip what they are to show.
 */
#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/hud/GameplayUI.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/spells/SpellManager.h"
#include "localization/LocalizationManager.h"
#include "playtest/gallery/Gallery.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Playtest {

using namespace Kestrun;

namespace {

// Returns once the dice lie still, so callers can touch them at once. There are three: the hero's
// own, 202 and 402. The reference is good only while this battle lasts.
GameplayController& Battle(Driver& game) {
    game.StartBattle({.level = 12, .hero = HeroID::deidre, .dice = {202, 402}});
    game.UntilGone("TurnBanner");
    return *GameplayController::Instance();
}

// Closes whatever the menu may have opened by itself, so that the caller's window stands alone.
WindowController& MenuWindows(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *WindowController::Instance();
}

void Afflict(GameplayEntity& entity) {
    entity.AddEffect(std::make_shared<VenomEffect>(3));
    entity.AddEffect(std::make_shared<WeakEffect>(2));
    entity.AddEffect(std::make_shared<BlessedEffect>(2));
}

/// The die with the most to explain, with every side bought.
Die& WordiestDie() {
    // Scoring a die also unlocks it, so the dice it is compared with stay unlocked too. A side
    // with two keywords and a second action counts 3.
    const auto words = [](const Ref<Die>& die) {
        die->DebugUnlockAvailableTiers();
        die->DebugUnlockAvailableSides();
        std::size_t count = 0;
        for (const auto* side : die->GetDieCurrentSides())
            count += side->SideKeywords().size() + (side->HasSecondAction() ? 1 : 0);
        return count;
    };
    // Of several dice with the same score the first is taken. The list must not be empty.
    return *std::ranges::max(DieManager::Instance()->DieList(), {}, words);
}

void DefineSpells(Gallery& gallery) {
    gallery.Add("info-spells", [](Driver& game) {
        Battle(game);
        game.TapWhenReady("BottomPanel/Spells");
        game.Wait(0.5);
        // Held and not released, so what the press brings up stays on the screen.
        game.Press("SpellList/Heal/Icon");
    });
    gallery.Add("info-spells-end", [](Driver& game) {
        Battle(game);
        game.TapWhenReady("BottomPanel/Spells");
        game.Wait(0.5);
        game.ScrollTo("SpellList/Invigorate");
    });
    gallery.Add("info-spell-drag", [](Driver& game) {
        Battle(game);
        // Added before the spell is picked up, so that the drag does not depend on the charges the
        // battle starts with.
        SpellManager::Instance()->AddSpellCharges(static_cast<int>(SpellID::GlobalDamage), 2);
        game.PickUpSpell(SpellID::GlobalDamage);
        // PickUpSpell has left the finger down, so this carries the spell over the card without
        // casting it.
        game.MoveTo("EnemyCard");
    });
}

void DefineTooltips(Gallery& gallery) {
    gallery.Add("info-tooltip-die",
                [](Driver& game) { game.Press(Battle(game).heroDiceController->DiceList().at(1)->GetNode()); });
    gallery.Add("info-tooltip-entity", [](Driver& game) {
        HeroEntity& hero = Battle(game).Hero();
        // The effects come first, so that the description has some to explain.
        Afflict(hero);
        GameplayUI::Instance()->ShowEntityDescription(hero);
    });
}

void DefineWindows(Gallery& gallery) {
    gallery.Add("info-die-battle",
                [](Driver& game) { game.Tap(Battle(game).heroDiceController->DiceList().at(1)->GetNode()); });
    gallery.Add("info-die-enemy", [](Driver& game) {
        // Needs an enemy with at least one die assigned, as neither list is checked.
        game.Tap(Battle(game).enemyController->EnemyList().front()->AssignedDice().front()->GetNode());
    });
    // The object of a call is evaluated before its arguments, so the menu is reached before the
    // dice are searched.
    gallery.Add("info-die-menu", [](Driver& game) { MenuWindows(game).ShowDieWallsInfo(WordiestDie()); });
    gallery.Add("info-side", [](Driver& game) {
        WindowController& windows = MenuWindows(game);
        const Die& die = WordiestDie();
        windows.OpenDieWallWindow(*die.GetDieCurrentSides().front(), die.DieType(), Translate("dice_side_details"));
    });
    gallery.Add("info-hero", [](Driver& game) {
        // Done before the tap, so that the window opens with effects on the hero.
        Afflict(Battle(game).Hero());
        game.Tap("HeroCard");
    });
    gallery.Add("info-hero-menu", [](Driver& game) {
        MenuWindows(game).ShowEntityInfo(*ContentHeroes::Instance().GetHero(HeroID::sir_ralf));
    });
    gallery.Add("info-enemy", [](Driver& game) {
        Battle(game);
        game.Tap("EnemyCard");
    });
    gallery.Add("info-pause", [](Driver& game) {
        Battle(game);
        game.Tap("Pause");
    });
}

} // namespace

void DefineBattleInfoGallery(Gallery& gallery) {
    DefineSpells(gallery);
    DefineTooltips(gallery);
    DefineWindows(gallery);
    gallery.Add("info-dialogue-first", [](Driver& game) {
        game.EnterBattle({});
        // Waits for the button without tapping it, which leaves the dialogue at its beginning.
        game.Until("DialogueWindow/Next");
    });
    gallery.Add("info-dialogue-pair", [](Driver& game) {
        game.EnterBattle({.world = 1, .level = 10});
        // A single tap, so the dialogue is shown one step after its beginning.
        game.TapWhenReady("DialogueWindow/Next");
    });
}

} // namespace Playtest
