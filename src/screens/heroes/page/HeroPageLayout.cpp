/*
 * Lays out the hero page as two parts under one root: a scrolling grid of cards in two columns,
 * and the details of a single hero. The screen component gets the references it needs to swap
 * them, and a function with which it makes the cards later.
 */
#include "screens/heroes/page/HeroPageLayout.h"

#include "debug/DebugLayouts.h"
#include "screens/heroes/cards/HeroCardLayout.h"
#include "screens/heroes/info/HeroInfoLayout.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"

namespace Kestrun {
namespace {

constexpr Vec2 CardSize{480.f, 560.f};
constexpr float HeadHeight = 150.f;

HeroScreenHeroItemView& BuildListCard(Node& grid) {
    auto& card = BuildHeroCard(grid, "HeroCard");
    // `HeroScreenUI::OpenInfoUI` already plays a sound when a card is clicked.
    Kit::Silent(*card.button);
    return card;
}

} // namespace

HeroScreenUI& BuildHeroScreenUI(Node& page) {
    Node& root = Kit::Box(page, "Heroes");
    root.SetActive(false);
    auto& screen = root.Add<HeroScreenUI>();

    Node& list = BuildPageArea(root, "HeroList");
    const auto scroll = Kit::ScrollGrid(list, "Cards", CardSize, 2, Theme::Margin, Anchor::Stretch());
    // The head is an overlay inside the scrolled content, so it moves with the cards. This padding
    // keeps the first row of cards below it.
    scroll.content.Get<GridLayoutGroup>()->padding = {.top = HeadHeight + Theme::Gap, .bottom = 2 * Theme::Gap};
    Node& head = Kit::Overlay(scroll.content, "Head", Anchor::TopBand(HeadHeight));
    Kit::Ribbon(head, "Title", "hero_page_title", Theme::Tone::Purple, Anchor::Bottom(720, 130));
    screen.heroListGo = list;
    screen.heroScrollRect = scroll.view;
    screen.heroViewTemplate = BuildListCard;
    BuildHeroScreenDebug(list, screen);

    screen.heroInfoUI = BuildHeroInfo(root);
    return screen;
}

} // namespace Kestrun
