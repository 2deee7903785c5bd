#include "ui/menu/MenuLayout.h"

#include "screens/world/WorldScreen.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/bottom_bar/BottomBarLayout.h"
#include "ui/menu/bottom_bar/MenuScreensPanel.h"
#include "ui/menu/pages/DiceScreen.h"
#include "ui/menu/pages/HeroScreen.h"
#include "ui/menu/pages/PvpScreenLayout.h"
#include "ui/menu/pages/ShopScreen.h"
#include "ui/menu/top_bar/MenuTopPanel.h"
#include "ui/menu/top_bar/TopBarLayout.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/BackAction.h"

namespace Kestrun {
namespace {

MenuScreen& BuildWorldPage(Node& pages) {
    auto& page = BuildMenuPage<WorldScreen>(pages, "WorldPage");
    page.canBeReopened = true;
    return page;
}

MenuScreen& BuildShopPage(Node& pages) {
    auto& page = BuildMenuPage<ShopScreen>(pages, "ShopPage");
    return page;
}

MenuScreen& BuildHeroPage(Node& pages) {
    auto& page = BuildMenuPage<HeroScreen>(pages, "HeroPage");
    return page;
}

MenuScreen& BuildDicePage(Node& pages) {
    auto& page = BuildMenuPage<DiceScreen>(pages, "DicePage");
    return page;
}

} // namespace

MenuController& BuildMenu(Node& scene) {
    Node& root = scene.AddChild("Menu");
    auto& menu = root.Add<MenuController>();
    root.Add<BackAction>().onBackPress.AddListener([&menu] { menu.ShowAppExitPopup(); });
    Kit::Backdrop(root);

    Node& pages = root.AddChild("Pages");
    menu.screenList = {BuildWorldPage(pages), BuildShopPage(pages), BuildHeroPage(pages), BuildDicePage(pages),
                       BuildPvpPage(pages)};

    Node& bars = Widgets::BuildSafeArea(root, "Bars");
    menu.menuScreensPanel = BuildMenuBottomBar(bars);
    menu.screensPanel = menu.menuScreensPanel->GetNode();
    menu.topBar = BuildMenuTopBar(bars);
    return menu;
}

} // namespace Kestrun
