/*
 * Registers entries that show the common popups over the menu, and one window made up of sample
 * widgets. Each entry gets a clean menu from PopupsOfMenu and opens its window through the
 * controller that this returns. The widget samples are built by BuildWidgetSamples instead, and
 * are then opened, laid out and animated by hand.
 */
#include "playtest/gallery/Gallery.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowLayout.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/PopupLayouts.h"

namespace Playtest {
namespace {

using namespace Kestrun;
using namespace Engine;

WindowController& PopupsOfMenu(const Driver& game) {
    game.ReachMenu();
    WindowManager::Instance()->CloseAllWindows();
    return *WindowController::Instance();
}

// Gives BuildWindow a concrete type to create; the samples need no behaviour of their own.
class SampleWindow final : public Window {
public:
    SampleWindow() : Window(WindowPriority::Lowest) {}
};

class SampleTabs final : public TabController {};

void BuildSampleTiles(Node& column) {
    auto& grid = Widgets::BuildTileGrid(column, "Tiles", 4);
    grid.centerPartialLines = true;
    // The sizes cover 4 + 2 + 4 x 1 = 10 cells. That is no multiple of the grid's 4, so a partial
    // line is left for centerPartialLines to act on.
    for (const Tiles size : {Tiles(2, 2), Tiles(2, 1), Tiles(1, 1), Tiles(1, 1), Tiles(1, 1), Tiles(1, 1)}) {
        Node& tile = Kit::Tile(grid.GetNode(), "Tile", Sprite("currency/soft"), Theme::Tone::Blue).node;
        Widgets::AsTile(tile, {size});
        Widgets::BuildPulsingBadge(tile);
    }
    // Child 0 exists only once the loop has added the tiles.
    Widgets::BuildShine(grid.GetNode().Child(0), 400);
}

SampleWindow& BuildWidgetSamples(Node& parent) {
    auto& window = BuildWindow<SampleWindow>(parent, "Samples");
    Node& body = BuildWindowFrame(window, "popup_info_title").body;
    Kit::AsColumn(body);

    Node& row = Kit::Row(body, Theme::SmallGap);
    auto& tabs = row.Add<SampleTabs>();
    for (const char* icon : {"icons/dice", "icons/heroes", "icons/world"})
        Widgets::BuildTab(row, "Tab", tabs, {}, Sprite(icon));
    // Comes after the loop, because there is no first tab to select before the tabs are built.
    tabs.SelectFirst(false);

    auto& health = Widgets::BuildBar(body, "Health", Theme::Tone::Red);
    // 30 of 40 is 0.75, which lies between the two thresholds set below, 0.25 and 0.8.
    health.Set(30, 40, -12);
    Widgets::BuildBarThresholds(health).SetThresholds({0.25f, 0.8f});
    Widgets::BuildBar(body, "Stamina").Set(3, 10);
    BuildSampleTiles(body);
    return window;
}

} // namespace

void DefineWindowsGallery(Gallery& gallery) {
    gallery.Add("windows-confirmation", [](Driver& game) {
        PopupsOfMenu(game).Show_ConfirmationWindow("Buy a Silver Chest for <sprite name=hard> 120?", {});
    });
    gallery.Add("windows-confirmation-guided", [](Driver& game) {
        // Creates the window from its own field and calls Init directly, in order to pass the
        // fourth argument that the plain confirmation above does without.
        PopupsOfMenu(game)
            .confirmationWindow.Instantiate(*WindowManager::Instance()->layer)
            .Init("Forge this die for <sprite name=soft> 50?", {}, {}, true);
        game.TapWhenReady("HintConfirm");
    });
    gallery.Add("windows-info", [](Driver& game) {
        PopupsOfMenu(game).Show_InfoPopup("This die is not forged yet. Collect its shards from chests to forge it.");
    });
    gallery.Add("windows-hint", [](Driver& game) {
        PopupsOfMenu(game).ShowTutorialHintWindow("tutorial_dice_03", true, true, true, [] {}, true);
    });
    for (int page = 1; page <= 3; ++page) {
        gallery.Add(fmt::format("windows-whats-new-{}", page), [page](Driver& game) {
            // The window opens on its first page, and each tap on Next turns one. Page 1 needs no
            // tap and page 3 needs two.
            PopupsOfMenu(game).Show_WhatsNewWindow();
            for (int turned = 1; turned < page; ++turned)
                game.TapWhenReady("WhatsNewWindow/Next");
        });
    }
    gallery.Add("windows-widgets", [](Driver& game) {
        PopupsOfMenu(game);
        auto& window = Instantiate(BuildWidgetSamples, *WindowManager::Instance()->layer);
        window.TryToOpenWindow();
        // The order matters: the window is opened, pending layout is carried out, and only then is
        // the grid rebuilt, so that it works from settled sizes.
        Layout::Flush();
        window.GetNode().GetInChildren<TileLayoutGroup>()->RebuildLayout();
        // Inactive badges are included because a badge that has not been activated yet would
        // otherwise be passed over.
        for (auto* badge : window.GetNode().GetAllInChildren<PulsatingUIElement>(IncludeInactive::Yes))
            badge->ActivateIn();
    });
}

} // namespace Playtest
