/*
 * Stages the debug tools on the menu, in battle and over the hero and level pages. Three helpers
 * cover the common routes: a list of taps, a category of the debug window, and a list opened from
 * the battle toggle. They switch the debug tools on before they touch a control; only the hero
 * readout, built straight from its layout, goes without.
 */
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "debug/DebugLayouts.h"
#include "debug/panels/HeroScreenHeroInfo.h"
#include "engine/scene/Scenes.h"
#include "playtest/driver/Driver.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {

using namespace Kestrun;

namespace {

// The taps are moved into the staging, which runs after this call has returned. They are made in
// the order given, and each waits for its control, so a later name may belong to something an
// earlier tap opens.
void AddTapped(Gallery& gallery, std::string name, std::vector<std::string> taps) {
    gallery.Add(std::move(name), [taps = std::move(taps)](Driver& game) {
        game.SwitchOnDebugTools();
        for (const std::string& control : taps)
            game.TapWhenReady(control);
    });
}

// Only the pointer is captured, so category must outlive the gallery; a string literal does.
void AddCategory(Gallery& gallery, std::string name, const char* category) {
    gallery.Add(std::move(name), [category](Driver& game) {
        game.SwitchOnDebugTools();
        game.OpenDebugWindow();
        game.TapInDebugWindow(category);
    });
}

// The toggle has to be tapped first, as it brings up the lists. As in AddCategory, the captured
// pointer must stay valid until the staging runs.
void AddBattleList(Gallery& gallery, std::string name, const char* list) {
    gallery.Add(std::move(name), [list](Driver& game) {
        game.SwitchOnDebugTools();
        game.StartBattle({});
        game.TapWhenReady("BattleDebug/Toggle");
        game.TapWhenReady(list);
    });
}

} // namespace

void DefineDebugGallery(Gallery& gallery) {
    AddTapped(gallery, "debug-settings", {"SettingsButton"});
    AddCategory(gallery, "debug-window-currency", "Currency");
    AddCategory(gallery, "debug-window-dice", "Dice");
    AddCategory(gallery, "debug-window-energy", "Energy");
    AddCategory(gallery, "debug-window-shop", "Shop");
    gallery.Add("debug-currency-form", [](Driver& game) {
        game.SwitchOnDebugTools();
        game.OpenDebugWindow();
        game.TapWhenReady("CurrencyForm/Currency");
    });
    AddTapped(gallery, "debug-heroes", {"HeroTab", "HeroDebug/Toggle", "Add heroes"});
    AddTapped(gallery, "debug-levels", {"SelectWorld", "LevelDebug/Toggle"});
    AddBattleList(gallery, "debug-battle-effects", "Enemy effects");
    AddBattleList(gallery, "debug-battle-keywords", "Keywords");
    AddBattleList(gallery, "debug-battle-actions", "Die actions");
    gallery.Add("debug-hero-readout", [](Driver& game) {
        game.ReachMenu();
        // Hangs on the top level of the scene rather than on a menu page, and needs the hero to
        // exist, since GetHero is dereferenced unchecked.
        Instantiate(BuildHeroReadout, Scenes::TopLevel()).Init(*HeroManager::Instance()->GetHero(HeroID::sir_ralf));
    });
}

} // namespace Playtest
