/*
 * Builds the node tree of the spellbook window and hands its parts to the window and the entry
 * views. The two sections are built at once, but the spell entries are not: the window gets the
 * entry builders as templates and calls on them for each spell when it opens. Texts that depend on
 * the spell, the price or the day are left empty here, for the views and the window to write.
 */
#include "ui/spellbook/SpellbookLayout.h"

#include "ui/kit/Kit.h"
#include "ui/spellbook/MenuSpellbookWindow.h"
#include "ui/spellbook/SpellbookSpellView.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun::UI::Spellbook {
namespace {

using Kit::Fill;
using Kit::Size;
using Theme::Tone;

constexpr float CardGap = 8.f;
// Four cards with three gaps take 4 * 214 + 3 * 8 = 880, the same as the common grid's 3 * 288 + 2
// * 8, so both sections are equally wide. Change one and the other has to follow.
constexpr float CardWidth = 214.f;
constexpr float CardHeight = 182.f;
constexpr float BuyHeight = Theme::MinTouchSize;

// What a view needs from a built card. These are references into the node tree, meant to be copied
// into the view's own fields straight away.
struct CardParts {
    /// The picture and what lies on it.
    Node& emblem;
    Image& icon;
    Text& name;
};

// Makes the upper part of a rare entry: a tappable tile with the name along its bottom and the
// icon at the top. The tile covers only the top band of the entry, which leaves the rest to the
// buy button.
CardParts BuildCard(Node& entry, Tone tone, Kit::OnClick onClick) {
    Node& card = Kit::Icon(entry, "Card", Kit::SpriteOf(Kit::Toned::Tile, tone), Anchor::TopBand(CardHeight)).GetNode();
    Kit::Tappable(card, std::move(onClick));
    Text& name = Kit::Label(card, "Name", Theme::Small, Anchor::BottomBand(44).Inset(8, 0).At(0, 8));
    // The pivot is in the middle because the gain animation scales this node, which should swell
    // evenly to all sides. The sprite comes later.
    Image& icon = Kit::Icon(card, "Icon", {}, Anchor::Top(120, 120).At(0, -12).Pivot(0.5f, 0.5f));
    return {icon.GetNode(), icon, name};
}

// Fills the bottom band of an entry. A rare grid cell is CardHeight + BuyHeight high, so the
// button begins where the card ends.
Kit::ButtonParts BuildBuyButton(Node& entry, Kit::OnClick onClick) {
    const auto parts = Kit::PriceButton(entry, "Buy", std::move(onClick), Anchor::BottomBand(BuyHeight));
    parts.label.SetFontSize(Theme::Strong.size);
    return parts;
}

// Here the tile is the entry itself, with the view on it. The view's buy button stays unset, which
// holds only as long as this template is used for spells that are not premium.
SpellbookSpellView& BuildCommonEntry(Node& grid) {
    Node& card = Kit::Icon(grid, "CommonSpell", Kit::SpriteOf(Kit::Toned::Tile, Tone::Blue)).GetNode();
    auto& view = card.Add<SpellbookSpellView>();
    // The view is captured by reference, as it lives on the same node as this handler.
    Kit::Tappable(card, [&view] { view.ActionViewClick(); });
    view.spellIcon = Kit::Icon(card, "Icon", {}, Anchor::Left(104, 104).At(12, 0));
    view.spellView = view.spellIcon->GetNode();
    // The texts start where the icon ends: 12 of margin and 104 of icon make 116.
    Node& texts = Kit::Column(card, -6, Anchor::Stretch().Inset(116, 0, 8, 0));
    view.spellName = Kit::Label(texts, "Name", Theme::Small.Wrapped());
    view.spellAmount = Kit::Label(texts, "Charges", Theme::Small.Sized(34).Tinted(Theme::Gold));
    return view;
}

// The view sits on a plain box that holds the card and the buy button, so that a tap on the card
// opens the spell's information and a tap on the button buys.
SpellbookSpellView& BuildRareEntry(Node& grid) {
    auto& view = Kit::Box(grid, "RareSpell").Add<SpellbookSpellView>();
    const CardParts card = BuildCard(view.GetNode(), Tone::Purple, [&view] { view.ActionViewClick(); });
    view.spellView = card.emblem;
    view.spellIcon = card.icon;
    view.spellName = card.name;
    const Anchor corner = Anchor::BottomRight(Kit::Fit, 50).At(36, 0);
    // The pill is a child of the emblem, so the charges swell together with the picture.
    view.spellAmount = Kit::Pill(card.emblem, "Charges", {}, Tone::Night, corner).label;
    view.bttnBuySpell = BuildBuyButton(view.GetNode(), [&view] { view.ActionBuyClick(); }).button;
    return view;
}

void BuildCommonSpells(Node& list, MenuSpellbookWindow& window) {
    Kit::SectionHeading(list, "CommonHeading", "spellbook_common");
    window.commonSpellsHolder = Kit::Grid(list, {288, 128}, 3, CardGap);
    // The function itself is the template; it runs once per common spell when the window opens.
    window.commonSpellPrefab = BuildCommonEntry;

    Node& strip = Kit::Well(list, "RefillStrip", Size(Fill, 128));
    Kit::AsRow(strip).padding = {.left = Theme::Inset, .right = Theme::SmallGap};
    Node& texts = Kit::Column(strip, 0);
    Kit::Label(texts, "Offer", "spellbook_refill", Theme::Strong.Left());
    window.commonSpellTimer = Kit::Label(texts, "Timer", Theme::Small.Sized(32).Tinted(Theme::Good).Left());
    // The label starts empty, since Refresh writes either the offer of an ad or the price.
    const auto refill =
        Kit::PrimaryButton(strip, "Refill", {}, [&window] { window.BttnBuyCommonSpell(); }, Size(310, 108));
    window.commonBttnBuy = refill.button;
    window.commonSoftPrice = refill.label;
}

void BuildRareSpells(Node& list, MenuSpellbookWindow& window) {
    Kit::SectionHeading(list, "RareHeading", "spellbook_rare");
    window.rareSpellsHolder = Kit::Grid(list, {CardWidth, CardHeight + BuyHeight}, 4, CardGap);
    window.rareSpellPrefab = BuildRareEntry;

    // The random entry is made here and not from the template, so it is in the holder before the
    // window adds the rare spells.
    auto& random = Kit::Box(*window.rareSpellsHolder, "RandomSpell").Add<SpellbookRandomSpellView>();
    const CardParts card = BuildCard(random.GetNode(), Tone::Gold, [&random] { random.ActionViewClick(); });
    // No spell is ever assigned to this entry, so its picture is set for good.
    card.icon.SetSprite(Sprite("icons/help"));
    random.spellView = card.emblem;
    random.spellName = card.name;
    const auto buy = BuildBuyButton(random.GetNode(), [&random] { random.ActionBuyClick(); });
    // The entry and the window share this button: the entry writes its price when enabled, and the
    // window keeps its state in step with the balance.
    random.bttnBuySpell = window.rareBttnBuy = buy.button;
    window.premiumSoftPrice = buy.label;
}

} // namespace

MenuSpellbookWindow& BuildMenuSpellbookWindow(Node& parent) {
    auto& window = BuildWindow<MenuSpellbookWindow>(parent, "SpellbookWindow", {.mode = WindowMode::Single});
    // It hangs a little low, to leave the balances of the top bar in view.
    Node& body = BuildWindowFrame(window, "spellbook_title", Anchor::Centre(1000, 1740).At(0, -66)).body;
    Node& list = Kit::ScrollColumn(body, "Spells", Theme::SmallGap).content;
    BuildCommonSpells(list, window);
    BuildRareSpells(list, window);
    return window;
}

} // namespace Kestrun::UI::Spellbook
