/*
 * Builds the hidden hero info screen and connects its widgets to HeroInfoUI, which the button
 * callbacks call into. From top to bottom come the hero's overview, a row of tabs, a well with the
 * pages and a foot with the merge button. The merge popup is laid over all of this, and the back
 * button over the popup. The pages share one area, so they are told apart by which of them is
 * active.
 */
#include "screens/heroes/info/HeroInfoLayout.h"

#include "screens/Hidden.h"
#include "screens/dice/cards/DieCardLayout.h"
#include "screens/dice/page/DieTypeTabs.h"
#include "screens/heroes/info/HeroTiersLayout.h"
#include "screens/heroes/merge/MergePopupLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/BackAction.h"

#include <array>

namespace Kestrun {
namespace {

/// Clear of a button's label.
const Anchor LockOnCorner = Anchor::TopLeft(72, 72).At(-14, 14);

using DieTypeFilter = DiceScreenUI::DieTypeFilter;

// Shared by the merge button's bar and the back button's separate foot, so that the two buttons
// line up.
constexpr float FootHeight = 180.f;
// Distance from the top of the area down to the tabs. PagesTop continues the sum, so a taller
// overview pushes both the tabs and the pages down.
constexpr float TabsTop = Theme::Gap + HeroOverviewHeight + Theme::SmallGap;
constexpr float PagesTop = TabsTop + Theme::ControlHeight + Theme::SmallGap;

struct DiceTabLook {
    DieTypeFilter filter;
    const char* name;
    const char* icon;
};

// The tabs appear in this order, after the upgrades and story tabs.
constexpr std::array<DiceTabLook, 6> DiceTabLooks{{
    {DieTypeFilter::Hero, "HeroDieTab", "dice/hero_sigil"},
    {DieTypeFilter::Power, "PowerTab", "dice/strength_sigil"},
    {DieTypeFilter::Agility, "AgilityTab", "dice/dexterity_sigil"},
    {DieTypeFilter::Magic, "MagicTab", "dice/magic_sigil"},
    {DieTypeFilter::Pyromancy, "PyromancyTab", "dice/pyro_sigil"},
    {DieTypeFilter::Mindbending, "MindbendingTab", "dice/mind_sigil"},
}};

void BuildTabs(Node& area, HeroInfoUI& info) {
    Node& row = Kit::Row(area, 8, Anchor::TopBand(Theme::ControlHeight).Inset(Theme::Gap, 0).At(0, -TabsTop));
    auto& tabs = row.Add<HeroInfoUITabController>();
    // The controller and the screen refer to each other, and both links are set before the first
    // tab is added.
    tabs.heroInfoUI = info;
    info.panelTabController = tabs;
    info.upgradesTab = Widgets::BuildTab(row, "UpgradesTab", tabs, "hero_tab_upgrades", Sprite("icons/upgrade"),
                                         Kit::Size(290, Kit::Fill));
    info.storyTab =
        Widgets::BuildTab(row, "StoryTab", tabs, "hero_tab_story", Sprite("icons/story"), Kit::Size(220, Kit::Fill));
    for (const auto& look : DiceTabLooks) {
        // The label is left empty, so a die type tab shows just its icon.
        auto& tab = Widgets::BuildTab<DieTypeTab>(row, look.name, tabs, {}, Sprite(look.icon));
        tab.dieTypeFilter = look.filter;
        info.diceTabs.emplace_back(tab);
    }
    // Runs once all tabs exist, so it reaches the two labelled ones and the dice ones alike. It
    // relies on each tab's node carrying a Button.
    for (const auto& tab : tabs.Tabs())
        Kit::Silent(*tab->GetNode().Get<Button>());
}

void BuildStoryPage(Node& pages, HeroInfoUI& info) {
    // Hidden at first, like the dice page, since both fill the same box as the upgrades.
    Node& page = Hidden(Kit::Box(pages, "Story"));
    info.storyPanel = page;
    Node& column = Kit::Column(page, Theme::Gap, Anchor::Stretch(56));
    Node& emblem = Kit::Box(column, "Emblem", Kit::Size(190, 190));
    // At 420 against the emblem's 190 it spreads 115 beyond each side, and it is added before the
    // icon to stay behind it.
    Kit::Glow(emblem, "Glow", Theme::Gold.WithAlpha(0.4f), Anchor::Centre(420, 420));
    Kit::Icon(emblem, "Icon", Sprite("icons/story"), Anchor::Stretch());
    Kit::Divider(column);
    info.heroStoryText = Kit::Label(column, "Text", Theme::Body.Sized(46));
    Kit::Divider(column);
}

// Handed over as dieViewPrefab, so a card is made by calling this with the grid as parent.
DieView& BuildDieTile(Node& grid) {
    DieView& card = BuildDieCard(grid, "DieCard");
    Kit::Silent(*card.button);
    Widgets::AsTile(card.GetNode());
    return card;
}

void BuildDicePage(Node& pages, HeroInfoUI& info) {
    const auto scroll = Kit::ScrollColumn(pages, "Dice");
    scroll.content.Get<VerticalLayoutGroup>()->padding = Padding::All(Theme::Gap);
    // Hides the whole scroll area, not just its content.
    info.dieGroup = Hidden(scroll.node);
    info.dieViewParent = Widgets::BuildTileGrid(scroll.content, "Cards", 3, DieCardSize);
    // A last line with too few cards is centred instead of starting at the left.
    info.dieViewParent->centerPartialLines = true;
    info.dieViewPrefab = BuildDieTile;
}

void BuildPages(Node& area, HeroInfoUI& info) {
    // The bottom inset is 180 + 16 = 196, which keeps a gap of 16 above the foot.
    Node& well = Kit::Well(area, "Pages", Anchor::Stretch().Inset(Theme::Gap, PagesTop, Theme::Gap, FootHeight + 16));
    Node& pages = Kit::Box(well, "Inside", Anchor::Stretch(6));
    info.heroUpgradesPanel = BuildHeroUpgradesPanel(pages);
    BuildStoryPage(pages, info);
    BuildDicePage(pages, info);

    // Added after the pages so that it covers them, and to the well so that the tabs and the foot
    // stay uncovered.
    info.contentLock = Hidden(Kit::Dimmer(well, "ContentLock").GetNode());
    Kit::Icon(*info.contentLock, "Lock", Sprite("icons/lock"), Anchor::Centre(160, 160));
}

void BuildMergeButton(Node& foot, HeroInfoUI& info) {
    const auto merge = Kit::PrimaryButton(
                           foot, "OpenMerge", "hero_merge_cards", [&info] { info.OpenMergeDuplicatesPopup(); },
                           Anchor::Right(520, Theme::ButtonHeight).At(-Theme::Margin, -4))
                           .WithIcon(Sprite("icons/merge"));
    info.mergeBtn = merge.button;
    info.pulsatingUIElement = Widgets::BuildPulsingBadge(merge.node);
    // Built after the badge, so the lock lies in front of it.
    info.mergeLock = Kit::LockMark(merge.node);
    info.mergeLock->SetAnchor(LockOnCorner);
}

void BuildBackButton(Node& area, HeroInfoUI& info) {
    Node& foot = Kit::Box(area, "BackFoot", Anchor::BottomBand(FootHeight));
    const auto back = Kit::SecondaryButton(
                          foot, "Back", "dice_back", [&info] { info.Back(); },
                          Anchor::Left(320, Theme::ButtonHeight).At(Theme::Margin, -4))
                          .WithIcon(Sprite("icons/back"));
    info.backBtn = back.button;
    // The back key goes through the button, so it takes the same path to Back as a tap.
    PressOnBackKey(back.button);
    info.backBtnLock = Kit::LockMark(back.node);
    info.backBtnLock->SetAnchor(LockOnCorner);
}

} // namespace

HeroInfoUI& BuildHeroInfo(Node& page) {
    // The screen starts hidden, and showing it is left to others.
    Node& root = Hidden(Kit::Box(page, "HeroInfo"));
    auto& info = root.Add<HeroInfoUI>();
    Node& area = BuildTallPageArea(root);
    info.heroOverview =
        BuildHeroOverview(area, Anchor::TopBand(HeroOverviewHeight).Inset(Theme::Gap, 0).At(0, -Theme::Gap));
    Kit::IconButton(
        info.heroOverview->GetNode(), "Help", Sprite("icons/help"), [&info] { info.ShowTutorialPopup(); },
        Anchor::TopRight(96, 96).At(-26, -26));
    BuildTabs(area, info);
    BuildPages(area, info);
    BuildMergeButton(Kit::BottomBar(area, "Foot", FootHeight), info);
    // Added to the root after the page area, so it covers the tabs, the pages and the merge
    // button.
    info.mergeDuplicatesPopup = BuildMergePopup(root);
    // In front of the popup, which it also closes.
    BuildBackButton(BuildTallPageArea(root, "Front"), info);
    return info;
}

} // namespace Kestrun
