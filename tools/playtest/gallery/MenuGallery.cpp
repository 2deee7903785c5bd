/*
 * Stages the menu's bars, settings, rating, glossary and spellbook. Most pictures are a list of
 * control names tapped in order from the menu. The rest first change a balance, a setting or the
 * remote config, and only then open the window that shows it. One small function defines each
 * group.
 */
#include "data/energy/EnergyManager.h"
#include "data/save/PlayerSettings.h"
#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/gallery/Gallery.h"
#include "shop/ShopManager.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowController.h"

#include <fstream>

namespace Playtest {
namespace {

using namespace Kestrun;

// Popups are not closed here, unlike in the galleries that open screens directly. Each tap waits
// until its control is ready, so the list can lead through windows that open one from another.
void TapThrough(Driver& game, const std::vector<std::string>& names) {
    game.ReachMenu();
    for (const std::string& name : names)
        game.TapWhenReady(name);
}

// The names are moved into the staging, since it runs after the caller's list is gone.
void AddTapped(Gallery& gallery, std::string name, std::vector<std::string> taps) {
    gallery.Add(std::move(name), [taps = std::move(taps)](Driver& game) { TapThrough(game, taps); });
}

void DefineBars(Gallery& gallery) {
    AddTapped(gallery, "menu-pvp", {"PvpTab"});
    gallery.Add("menu-locked-tooltip", [](Driver& game) {
        TapThrough(game, {"PvpTab"});
        game.Wait(1.5);
        EnergyManager::DebugResetEnergy();
        ShopManager::Instance()->CreditBalance(CurrencyType::Soft, 1'234'567, CurrencySource::Generated);
        // Energy, balance and locks are all in place before the tap on the counter, which comes
        // last.
        MenuController::Instance()->LockAllScreenButtonsExcept(MenuScreenType::HERO);
        game.Tap("EnergyCounter");
    });
    gallery.Add("menu-quit", [](Driver& game) {
        game.ReachMenu();
        game.Back();
    });
}

void DefineSettings(Gallery& gallery) {
    AddTapped(gallery, "menu-settings", {"SettingsButton", "VibrationsSwitch"});
    AddTapped(gallery, "menu-cloud-empty", {"SettingsButton", "CloudSave"});
    // Saves once, closes the popup and opens it again, so the picture shows it as it opens with a
    // save already there.
    AddTapped(gallery, "menu-cloud-saved",
              {"SettingsButton", "CloudSave", "Save", "CloudSavesPopup/Close", "CloudSave"});
    gallery.Add("menu-promo-code", [](Driver& game) {
        // The file is written and closed before TapThrough goes to the menu. The rewards read as
        // pairs of currency and amount: 500 soft and 25 hard.
        std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName)
            << R"({"promo_code_test": [{"code": "GIFT", "rewards": "Soft;500;Hard;25"}]})";
        TapThrough(game, {"SettingsButton", "CodeField"});
        // The line break at the end enters the code, and the wait below gives the answer time to
        // appear.
        game.Type("gift\n");
        game.Wait(2);
    });
}

void DefineRating(Gallery& gallery) {
    gallery.Add("menu-rating", [](Driver& game) {
        game.ReachMenu();
        // Asked for directly, so the picture does not depend on when the game would offer it by
        // itself.
        WindowController::Instance()->Show_RaterWindow();
    });
}

void DefineGlossary(Gallery& gallery) {
    AddTapped(gallery, "menu-glossary-effects", {"SettingsButton", "Glossary"});
    AddTapped(gallery, "menu-glossary-keywords", {"SettingsButton", "Glossary", "KeywordsTab"});
    AddTapped(gallery, "menu-glossary-spells", {"SettingsButton", "Glossary", "SpellsTab"});
    AddTapped(gallery, "menu-glossary-tips", {"SettingsButton", "Glossary", "TipsTab"});
}

void DefineSpellbook(Gallery& gallery) {
    AddTapped(gallery, "menu-spellbook", {"SpellbookButton"});
    AddTapped(gallery, "menu-spellbook-info", {"SpellbookButton", "RareSpell/Card"});
    gallery.Add("menu-spellbook-paid", [](Driver& game) {
        game.ReachMenu();
        // The flag and the balance are set before the spellbook is opened, so it comes up with
        // both in effect.
        PlayerSettings::SetShopCommonSpellsAwarded(true);
        ShopManager::Instance()->CreditBalance(CurrencyType::Soft, 1000, CurrencySource::Generated);
        game.TapWhenReady("SpellbookButton");
    });
}

} // namespace

// Entries are appended as they are defined, so the order of these calls is the order of the
// pictures.
void DefineMenuGallery(Gallery& gallery) {
    DefineBars(gallery);
    DefineSettings(gallery);
    DefineRating(gallery);
    DefineGlossary(gallery);
    DefineSpellbook(gallery);
}

} // namespace Playtest
