/*
 * Stages the dice page, the window of a single die and the older upgrade panels. Most pictures
 * share one made-up progress: some dice are forged and have sides bought, others hold only shards.
 * It is laid down after the menu is reached and before a screen opens. From there a staging opens
 * the collection, scrolls to a die's card and taps cells in its grid, or builds a panel on an
 * empty page.
 */
#include "data/dice/DieManager.h"
#include "playtest/gallery/Gallery.h"
#include "screens/dice/info/DieInfoLayout.h"
#include "screens/dice/legacy/LegacyUpgradeLayouts.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowManager.h"

#include <stdexcept>

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

constexpr int TwoSidedDie = 5;

/// Forged so far, with every side of tier 1 bought, and with the experience for one of tier 2.
Die& Develop(int dieID, int tier) {
    Die& die = *DieManager::Instance()->GetDie(dieID);
    // Credits just the shards that the next tier asks for, then forges, until the tier is reached:
    // a die at tier 2 that is asked for 5 goes round three times. A die already at or past the
    // tier is left there. The loop ends only because each unlock raises the tier.
    while (die.Tier() < tier) {
        die.CreditShards(die.NextTierRequiredShards());
        die.UnlockNextTier();
    }
    for (const auto& side : die.GetDieSides(1))
        die.UnlockSide(1, static_cast<int>(side.dieSideID));
    die.CreditExp(die.TierSideUpgradeRequiredExp(2));
    return die;
}

// Popups are closed last, so that one brought up by the changes goes as well.
void ReachMenuWithProgress(const Driver& game) {
    game.ReachMenu();
    Die& best = Develop(202, 2);
    // The shards for one more tier are credited but not used, so this die is left ready to forge.
    best.CreditShards(best.NextTierRequiredShards());
    Develop(302, 5);
    Develop(403, 1).CreditShards(12);
    Develop(TwoSidedDie, 2);
    // These two get shards without a call to Develop. Both the unowned window and the forging
    // moment open die 502, so a change to its amount touches two pictures.
    DieManager::Instance()->AddDieShards(502, 14);
    DieManager::Instance()->AddDieShards(104, 6);
    WindowManager::Instance()->CloseAllWindows();
}

void OpenCollection(const Driver& game) {
    ReachMenuWithProgress(game);
    MenuController::Instance()->OpenDiceScreen();
}

// The card's name is built from the ID, "Die202" for 202. The page is scrolled to it before the
// tap, as it may lie out of view.
void OpenDie(const Driver& game, int dieID) {
    OpenCollection(game);
    const std::string card = fmt::format("Die{}", dieID);
    game.Wait(0.1);
    game.ScrollTo(card);
    game.TapWhenReady(card);
}

/// The name of the first cell that holds a side in a tier's row.
std::string CellOf(int dieID, int tier) {
    // Throws on an empty tier, because front() below needs at least one side. For tier 3 of a die
    // whose first side there has ID 4, the result is "Tier3/Side4"; callers append "/Face" or
    // "/Buy" to reach a part of the cell.
    const auto sides = DieManager::Instance()->GetDie(dieID)->GetDieSides(tier);
    if (sides.empty())
        throw std::runtime_error(fmt::format("Tier {} of die {} has no side", tier, dieID));
    return fmt::format("Tier{}/Side{}", tier, static_cast<int>(sides.front().dieSideID));
}

// The window must be there before the scroll, since the cell is part of it.
void TapInGrid(const Driver& game, const std::string& name) {
    game.Until("DieInfoWindow");
    game.ScrollTo(name);
    game.TapWhenReady(name);
}

// The backdrop goes on the page and the returned area lies inside it by the margin, so a panel put
// there keeps clear of the edges.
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
    gallery.Add("dice-page-complete", [](Driver& game) {
        game.ReachMenu();
        // Starts from the plain menu instead of the shared progress, as every die is raised to its
        // own last tier anyway. The page is opened only when all are done.
        for (const auto& die : DieManager::Instance()->DieList())
            Develop(die->DieID(), die->MaxTier()).DebugUnlockAvailableSides();
        WindowManager::Instance()->CloseAllWindows();
        MenuController::Instance()->OpenDiceScreen();
    });
    gallery.Add("dice-page-guided", [](Driver& game) {
        OpenCollection(game);
        // Both calls act on the dice screen itself, so it has to be open by now.
        DiceScreenUI::Instance()->LockAllDiceViewsExcept(103);
        DiceScreenUI::Instance()->ShowTutorialHandOn(103);
    });
    gallery.Add("dice-window-unowned", [](Driver& game) { OpenDie(game, 502); });
    gallery.Add("dice-window-comparing", [](Driver& game) {
        OpenDie(game, 202);
        TapInGrid(game, CellOf(202, 3) + "/Face");
    });
    gallery.Add("dice-window-long-text", [](Driver& game) {
        OpenDie(game, TwoSidedDie);
        TapInGrid(game, CellOf(TwoSidedDie, 2) + "/Face");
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
        // Develop buys sides of tier 1 only and leaves the experience for one of tier 2, which
        // pays for this tap.
        TapInGrid(game, CellOf(202, 2) + "/Buy");
        game.Wait(0.5);
    });
    gallery.Add("dice-sides-list", [](Driver& game) {
        Instantiate(BuildDieDetailsPanel, EmptyPage(game)).SetDie(*DieManager::Instance()->GetDie(202));
    });
    gallery.Add("dice-legacy-tree", [](Driver& game) {
        // The tree gets its die before it is shown; the table below keeps the same order.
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
