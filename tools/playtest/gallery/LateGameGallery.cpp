/*
 * Stages the menu's screens for a player far into the game. A save is drawn from a fixed seed and
 * a share of the campaign, then the menu is reached and its popups closed. The hoard starts from
 * the whole campaign and tops up balances, cards and shards to strain the layouts. Both helpers
 * return the menu, so a staging can open its screen in the same expression.
 */
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/monkey/Origins.h"
#include "playtest/monkey/Whim.h"
#include "shop/ShopManager.h"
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
    // The same seed on each run draws the same save, so pictures can be compared between runs.
    // Another seed changes every picture here.
    Whim whim(LateSeed);
    // The save has to be set out before the menu is reached, as the menu is to show it.
    SetOut(game, {"a late save", {}, progress}, whim);
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *MenuController::Instance();
}

/// The die that has the most sides bought, which the dice page puts first.
int MostRaisedDie() {
    const auto& dice = DieManager::Instance()->DieList();
    // Pairs compare by their first part, then by the second: 7 sides at tier 2 beat 6 sides at
    // tier 5, and the tier decides only between equal counts. On a full tie the first die in the
    // list wins. The list must not be empty, since the result is dereferenced.
    const auto best = std::ranges::max_element(
        dice, {}, [](const Die* die) { return std::pair(die->NumberOfSidesUpgrades(), die->Tier()); });
    return (*best)->DieID();
}

/// Three digits of every card and shard, and more of everything else than anyone collects: every counter must make
/// room for it.
MenuController& Hoard(Driver& game) {
    MenuController& menu = Late(game, 1.f);
    ShopManager& shop = *ShopManager::Instance();
    // Credited on top of what the drawn save already holds.
    for (const auto [currency, amount] : {std::pair(CurrencyType::Soft, 9'999'999),
                                          std::pair(CurrencyType::Hard, 999'999), std::pair(CurrencyType::Key, 9'999)})
        shop.CreditBalance(currency, amount, CurrencySource::Generated);
    for (const Ref<Hero>& hero : HeroManager::Instance()->HeroList()) {
        for (const auto& card : ContentHeroes::Instance().heroCards) {
            const int tier = card.cardTier;
            // Tops the copies up to 999: a hero with 40 of a tier gets 959 more. With 999 or more
            // the difference would be zero or negative, and max turns it into 0.
            HeroManager::Instance()->CreateHero(hero->HeroID(), tier,
                                                std::max(0, 999 - hero->Data().GetOwnedCopies(tier)));
        }
    }
    for (Die* die : DieManager::Instance()->DieList()) {
        die->CreditExp(999'999);
        // The same rule for shards: a balance of 30 gets 969, one above 999 gets nothing.
        die->CreditShards(std::max(0, 999 - die->ShardsBalance()));
    }
    GameData::Save();
    return menu;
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
        // Set and saved before the hero screen opens, so that the page and the window are built
        // from the last tier.
        hero->Data().SetTier(hero->MaxTier());
        GameData::Save();
        menu.OpenHeroScreen();
        game.TapWhenReady("HeroCard#1");
    });
    gallery.Add("late-dice", [](Driver& game) { Late(game, 1.f).OpenDiceScreen(); });
    gallery.Add("late-die-info", [](Driver& game) {
        Late(game, 1.f).OpenDiceScreen();
        // The die is looked up when the staging runs, because the drawn save decides which one
        // leads.
        game.TapWhenReady(fmt::format("Die{}", MostRaisedDie()));
    });
    gallery.Add("late-hoard-heroes", [](Driver& game) { Hoard(game).OpenHeroScreen(); });
    gallery.Add("late-hoard-hero-info", [](Driver& game) {
        Hoard(game).OpenHeroScreen();
        game.TapWhenReady("HeroCard#2");
    });
    gallery.Add("late-hoard-dice", [](Driver& game) { Hoard(game).OpenDiceScreen(); });
    gallery.Add("late-hoard-die-info", [](Driver& game) {
        Hoard(game).OpenDiceScreen();
        // Looked up anew here, although the hoard adds only experience and shards and buys no
        // sides.
        game.TapWhenReady(fmt::format("Die{}", MostRaisedDie()));
    });
    gallery.Add("late-hoard-shop", [](Driver& game) {
        Hoard(game).OpenShopScreen();
        game.ScrollTo("Chest3/Buy");
    });
    gallery.Add("late-shop", [](Driver& game) { Late(game, 1.f).OpenShopScreen(); });
    gallery.Add("late-spellbook", [](Driver& game) {
        Late(game, 1.f);
        game.TapWhenReady("SpellbookButton");
    });
}

} // namespace Playtest
