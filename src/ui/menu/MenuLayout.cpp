/*
 * Builds the menu's node tree and wires it to the controller placed on its root. Pages are made
 * first, each on an inactive node, and listed for the controller to switch between; the bars
 * follow and are stored on the controller. The fly-in targets are looked up last, inside bars that
 * must already exist. Back presses go to listeners on the pages and the root, which call the
 * controller.
 */
#include "ui/menu/MenuLayout.h"

#include "screens/dice/page/DicePageLayout.h"
#include "screens/heroes/page/HeroPageLayout.h"
#include "screens/world/WorldPageLayout.h"
#include "screens/world/WorldScreen.h"
#include "shop/view/ShopLayout.h"
#include "tutorial/menu/scene/MenuTutorialLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/bottom_bar/BottomBarLayout.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"
#include "ui/menu/bottom_bar/MenuScreensPanel.h"
#include "ui/menu/pages/DiceScreen.h"
#include "ui/menu/pages/HeroScreen.h"
#include "ui/menu/pages/PvpScreenLayout.h"
#include "ui/menu/pages/ShopScreen.h"
#include "ui/menu/top_bar/MenuTopPanel.h"
#include "ui/menu/top_bar/TopBarLayout.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/BackAction.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {
namespace {

MenuScreen& BuildShopPage(Node& pages) {
    auto& page = BuildMenuPage<ShopScreen>(pages, "ShopPage");
    BuildShopUI(page.GetNode());
    return page;
}

MenuScreen& BuildHeroPage(Node& pages) {
    auto& page = BuildMenuPage<HeroScreen>(pages, "HeroPage");
    // The page's node is still inactive here, so the reference is set before the page is first
    // opened.
    page.heroScreenUI = BuildHeroScreenUI(page.GetNode());
    return page;
}

MenuScreen& BuildDicePage(Node& pages) {
    auto& page = BuildMenuPage<DiceScreen>(pages, "DicePage");
    page.diceScreenUI = BuildDiceScreenUI(page.GetNode());
    return page;
}

/// Currencies fly to their counters; hero cards and die shards to the page on which they are spent.
void BuildFlyIn(MenuController& menu) {
    // Both lookups are dereferenced at once, so the names here must match nodes in the bars, and
    // each page type used must have a button.
    const auto counter = [&menu](std::string_view name) -> Node& { return *menu.topBar->GetNode().Find(name); };
    const auto page = [&menu](MenuScreenType type) -> Node& { return *menu.GetButton(type)->GetNode().Find("Icon"); };
    BuildObjectReceiveAnimation(menu.GetNode(), {.soft = counter("SoftCounter"),
                                                 .hard = counter("HardCounter"),
                                                 .hero = page(MenuScreenType::HERO),
                                                 .shards = page(MenuScreenType::DICE),
                                                 .keys = counter("KeysCounter")});
}

} // namespace

MenuController& BuildMenu(Node& scene) {
    Node& root = scene.AddChild("Menu");
    auto& menu = root.Add<MenuController>();
    root.Add<BackAction>(BackPriority::Quit).onBackPress.AddListener([&menu] { menu.ShowAppExitPopup(); });
    Kit::Backdrop(root);

    Node& pages = root.AddChild("Pages");
    // `ChangeScreen` finds a page here by its type and does nothing for a type that is not in the
    // list.
    menu.screenList = {BuildWorldPage(pages), BuildShopPage(pages), BuildHeroPage(pages), BuildDicePage(pages),
                       BuildPvpPage(pages)};
    // The world page is home: the other pages lead back to it, and only there does the back key ask to quit.
    for (const auto& page : menu.screenList) {
        if (page->Type() == MenuScreenType::WORLD)
            continue;
        page->GetNode().Add<BackAction>(BackPriority::Page).onBackPress.AddListener([&menu] {
            // While a window is open, the press leaves the page as it is, just as
            // `ShowAppExitPopup` does nothing then.
            if (!WindowManager::Instance()->IsWindowActive())
                menu.OpenWorldScreen();
        });
    }

    Tutorial::BuildMenuTutorial(root, pages);

    // Added after the pages, so that the bars are drawn over them.
    Node& bars = Widgets::BuildSafeArea(root, "Bars");
    menu.menuScreensPanel = BuildMenuBottomBar(bars);
    menu.screensPanel = menu.menuScreensPanel->GetNode();
    menu.topBar = BuildMenuTopBar(bars);
    // Needs both `topBar` and `menuScreensPanel` set, as it reads the counters from one and the
    // button icons from the other.
    BuildFlyIn(menu);
    return menu;
}

} // namespace Kestrun
