#include "data/dice/DieManager.h"
#include "playtest/gallery/Gallery.h"
#include "screens/dice/info/DieInfoLayout.h"
#include "screens/dice/legacy/LegacyUpgradeLayouts.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowManager.h"

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

constexpr int TwoSidedDie = 5;

/// Forged so far, with every side of tier 1 bought, and with something left to spend.
Die& Develop(int dieID, int tier) {
    Die& die = *DieManager::Instance()->GetDie(dieID);
    while (die.Tier() < tier) {
        die.CreditShards(die.NextTierRequiredShards());
        die.UnlockNextTier();
    }
    for (const auto& side : die.GetDieSides(1))
        die.UnlockSide(1, static_cast<int>(side.dieSideID));
    die.CreditExp(140);
    return die;
}

void ReachMenuWithProgress(const Driver& game) {
    game.ReachMenu();
    Die& best = Develop(202, 2);
    best.CreditShards(best.NextTierRequiredShards());
    Develop(302, 5);
    Develop(403, 1).CreditShards(12);
    Develop(TwoSidedDie, 2);
    DieManager::Instance()->AddDieShards(502, 14);
    DieManager::Instance()->AddDieShards(104, 6);
    WindowManager::Instance()->CloseAllWindows();
}

void OpenCollection(const Driver& game) {
    ReachMenuWithProgress(game);
    MenuController::Instance()->OpenDiceScreen();
}

void OpenDie(const Driver& game, int dieID) {
    OpenCollection(game);
    game.TapWhenReady(fmt::format("Die{}", dieID));
}

Node& EmptyPage(const Driver& game) {
    ReachMenuWithProgress(game);
    Node& page = MenuController::Instance()->GetNode().AddChild("Page");
    Kit::Backdrop(page);
    return page.AddChild("Area", Anchor::Stretch(Theme::Margin));
}

} // namespace

void DefineDiceGallery(Gallery& gallery) {
    gallery.Add("dice-page", OpenCollection);
    gallery.Add("dice-page-filtered", [](Driver& game) {
        OpenCollection(game);
        game.TapWhenReady("Filters/Hero");
    });
    gallery.Add("dice-page-guided", [](Driver& game) {
        OpenCollection(game);
        DiceScreenUI::Instance()->LockAllDiceViewsExcept(103);
        DiceScreenUI::Instance()->ShowTutorialHandOn(103);
    });
    gallery.Add("dice-window-unowned", [](Driver& game) { OpenDie(game, 502); });
    gallery.Add("dice-window-comparing", [](Driver& game) {
        OpenDie(game, 202);
        game.TapWhenReady("Tier3/Side5/Face");
    });
    gallery.Add("dice-window-long-text", [](Driver& game) {
        OpenDie(game, TwoSidedDie);
        game.TapWhenReady("Tier2/Side2/Face");
    });
    gallery.Add("dice-window-help", [](Driver& game) {
        OpenDie(game, 302);
        game.TapWhenReady("DieInfoWindow/Help");
    });
    gallery.AddMoment("dice-window-forging", [](Driver& game) {
        OpenDie(game, 502);
        game.TapWhenReady("Forge");
        game.Wait(0.6);
    });
    gallery.AddMoment("dice-window-buying", [](Driver& game) {
        OpenDie(game, 202);
        game.TapWhenReady("Tier2/Side4/Buy");
        game.Wait(0.5);
    });
    gallery.Add("dice-sides-list", [](Driver& game) {
        Instantiate(BuildDieDetailsPanel, EmptyPage(game)).SetDie(*DieManager::Instance()->GetDie(202));
    });
    gallery.Add("dice-legacy-tree", [](Driver& game) {
        auto& tree = Instantiate(BuildDieUpgradeTree, EmptyPage(game));
        tree.SetDie(TwoSidedDie);
        tree.Show();
    });
    gallery.Add("dice-legacy-table", [](Driver& game) {
        auto& table = Instantiate(BuildDieUpgradeTable, EmptyPage(game));
        table.SetDie(TwoSidedDie);
        table.Show();
    });
}

} // namespace Playtest
