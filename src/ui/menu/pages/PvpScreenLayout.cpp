/*
 * Builds the page that announces duels: a column with a title, two tilted portrait cards behind a
 * seal, a ribbon and a panel of text. It is all fixed decoration, with no handler attached here.
 */
#include "ui/menu/pages/PvpScreenLayout.h"

#include "ui/kit/Kit.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/menu/pages/PvpScreen.h"

namespace Kestrun {
namespace {

using Theme::Tone;

// `side` is -1 for the left card and 1 for the right, and mirrors the place, the tilt and the
// picture. With 1 the card is centred at 270, turned by -7 and its portrait flipped; with -1 it is
// at -270, turned by 7 and unflipped.
void BuildDuellist(Node& parent, std::string name, Sprite portrait, Tone tone, float side) {
    const auto card = Kit::Card(parent, std::move(name), tone, Anchor::Centre(380, 500).At(side * 270, 0));
    card.picture.SetSprite(std::move(portrait));
    card.picture.SetMirrored(side > 0);
    card.picture.GetNode().SetAnchor(Anchor::Stretch(16));
    card.node.SetRotation(side * -7);
}

void BuildDuel(Node& column) {
    Node& duel = Kit::Box(column, "Duel", Kit::Size(Kit::Fill, 660));
    Kit::Icon(duel, "Rays", Sprite("ui/rays"), Anchor::Centre(1100, 1100)).SetColor(Theme::Gold.WithAlpha(0.35f));
    BuildDuellist(duel, "Champion", Sprite("heroes/sir_ralf"), Tone::Blue, -1);
    BuildDuellist(duel, "Challenger", Sprite("heroes/vizago"), Tone::Red, 1);
    // Added after the cards to lie over them. Untilted, they leave a gap of 160 (270 less half of
    // 380, twice), which the seal's 260 more than spans.
    Node& seal = Kit::Ball(duel, "Seal", Tone::Purple, Anchor::Centre(260, 260).At(0, -120)).node;
    Kit::Icon(seal, "Swords", Sprite("icons/pvp"), Anchor::Stretch(36));
}

} // namespace

MenuScreen& BuildPvpPage(Node& pages) {
    auto& page = BuildMenuPage<PvpScreen>(pages, "PvpPage");
    Node& column = Kit::Column(BuildPageArea(page.GetNode()), Theme::Inset, Anchor::Stretch(Theme::Margin));
    Kit::Label(column, "Title", "pvp_title", Theme::Display);
    BuildDuel(column);
    Kit::Ribbon(column, "Soon", "pvp_soon", Tone::Red);

    Node& notice = Kit::Panel(column, "Notice", Kit::Size(Theme::WindowWidth, Kit::Fit));
    Kit::AsColumn(notice, Theme::Gap, 44);
    Kit::Label(notice, "Story", "pvp_story", Theme::Body.Sized(42));
    Kit::Divider(notice);
    Kit::Label(notice, "Advice", "pvp_advice", Theme::Caption.Sized(36));
    return page;
}

} // namespace Kestrun
