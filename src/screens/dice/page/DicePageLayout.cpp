/*
 * Builds the dice collection page: a title ribbon, a row of filter tabs and a scrolling grid of
 * cards. It makes no cards itself, but gives the screen a builder that is called once for each
 * die. The page stays inactive while its parts are put together and handed to the screen, which
 * does the rest when it is opened.
 */
#include "screens/dice/page/DicePageLayout.h"

#include "screens/dice/cards/DieCardLayout.h"
#include "screens/dice/page/DieTypeTabs.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/widgets/WidgetLayouts.h"

#include <array>

namespace Kestrun {
namespace {

using Filter = DiceScreenUI::DieTypeFilter;

constexpr float TitleHeight = 120.f;
constexpr float TabsHeight = 112.f;
constexpr float Edge = 18.f;
constexpr float CardGap = 14.f;
constexpr Vec2 CardShape{2.f, 3.65f};

struct TabLook {
    Filter filter;
    const char* name;
    const char* picture;
};

// The tabs appear in this order. All has to stay first, because the screen selects the first tab
// at the start and the tutorial lock leaves only that one enabled.
constexpr std::array TabLooks{TabLook{Filter::All, "All", "icons/dice"},
                              TabLook{Filter::Hero, "Hero", "dice/hero_sigil"},
                              TabLook{Filter::Power, "Power", "dice/strength_sigil"},
                              TabLook{Filter::Agility, "Agility", "dice/dexterity_sigil"},
                              TabLook{Filter::Magic, "Magic", "dice/magic_sigil"},
                              TabLook{Filter::Pyromancy, "Pyromancy", "dice/pyro_sigil"},
                              TabLook{Filter::Mindbending, "Mindbending", "dice/mind_sigil"}};

TabController& BuildTabs(Node& area, DiceScreenUI& screen) {
    // Placed one gap below the title, whose height is taken off here. The top of the card list is
    // worked out from the same heights, so the two must change together.
    Node& row = Kit::Box(area, "Filters", Anchor::TopBand(TabsHeight).Inset(Edge, 0).At(0, -TitleHeight - Theme::Gap));
    Kit::AsRow(row, 8);
    auto& tabs = row.Add<DieTypeTabController>();
    tabs.diceScreenUI = screen;
    for (const TabLook& look : TabLooks) {
        auto& tab = Widgets::BuildTab<DieTypeTab>(row, look.name, tabs, {}, Sprite(look.picture),
                                                  Kit::Size(Kit::Fill, Kit::Fill));
        tab.dieTypeFilter = look.filter;
        // The screen plays the sound when the user picks a tab, so the button's own click would be
        // a second one.
        Kit::Silent(*tab.GetNode().Get<Button>());
    }
    return tabs;
}

DieView& BuildTileCard(Node& grid) {
    DieView& card = BuildSmallDieCard(grid, "Die");
    Widgets::AsTile(card.GetNode());
    // Opening the details plays its own sound.
    Kit::Silent(*card.button);
    return card;
}

} // namespace

DiceScreenUI& BuildDiceScreenUI(Node& page) {
    Node& area = BuildPageArea(page, "Collection");
    // Comes before the screen is added, since its OnEnable and OnStart use the tabs, the grid and
    // the card template that are set only further down.
    area.SetActive(false);
    auto& screen = area.Add<DiceScreenUI>();

    Kit::Ribbon(area, "Title", "dice_collection", Theme::Tone::Purple, Anchor::Top(720, TitleHeight).At(0, -14));
    screen.tabController = BuildTabs(area, screen);

    // The title and the tabs take 120 + 112 = 232, and the two gaps come on top of that.
    const float top = TitleHeight + Theme::Gap + TabsHeight + Theme::SmallGap;
    const auto list = Kit::ScrollArea(area, "Cards", Axis::Vertical, Anchor::Stretch().Inset(0, top, 0, 0));
    screen.dieScrollRect = list.view;
    auto& grid = list.content.Add<TileLayoutGroup>();
    grid.tileAspectRatio = CardShape;
    grid.spacing = Vec2(CardGap);
    // The bottom gets 3 * 18 = 54, so that the last row can be scrolled clear of the edge.
    grid.padding = {.left = Edge, .top = Edge, .right = Edge, .bottom = 3 * Edge};
    grid.fitToContent = true;
    screen.dieLayout = grid;
    screen.dieViewTemplate = BuildTileCard;
    return screen;
}

} // namespace Kestrun
