/*
 * Builds the node trees of the glossary window and of the popup for a single spell, and wires
 * their parts into the fields that the window classes use. The window gets four scrolling pages
 * and a strip of tabs that switch between them. Its pages receive row builders instead of finished
 * rows, while the popup builds its one row at once. Both share the same entry layout, so a change
 * to it shows in each.
 */
#include "ui/glossary/GlossaryLayout.h"

#include "ui/glossary/GlossaryInfoPopup.h"
#include "ui/glossary/GlossaryRows.h"
#include "ui/glossary/GlossaryTab.h"
#include "ui/glossary/GlossaryUI.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowLayout.h"

#include <array>

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;
using Kit::Size;

constexpr float EmblemSize = 124.f;
constexpr float TabWidth = 220.f;
// Measured from centre to centre, which leaves 227 - 220 = 7 between neighbouring tabs.
constexpr float TabPitch = 227.f;
constexpr float TabsHeight = 148.f;

struct TabLook {
    const char* name;
    const char* textId;
    // A pointer to a member function, so that the table can be constant and name a page before any
    // GlossaryUI exists.
    void (GlossaryUI::*show)();
};

constexpr std::array<TabLook, 4> TabLooks{{
    {"EffectsTab", "glossary_effects", &GlossaryUI::ShowEffectsPage},
    {"KeywordsTab", "glossary_keywords", &GlossaryUI::ShowKeywordsPage},
    {"SpellsTab", "glossary_spells", &GlossaryUI::ShowSpellsPage},
    {"TipsTab", "glossary_tips", &GlossaryUI::ShowTipsPage},
}};

GlossaryHeaderRow& BuildHeaderRow(Node& list) {
    Node& node = Kit::Box(list, "Header", Size(Fill, 100));
    Kit::AsColumn(node).padding = {.left = Theme::Gap, .top = Theme::Gap, .right = Theme::Gap};
    auto& header = node.Add<GlossaryHeaderRow>();
    header.headerText = Kit::SectionHeading(node, "Heading");
    return header;
}

/// Lays out what all entries share, and gives the picture that stands before the texts.
Image& BuildEntry(GlossaryRow& row, Sprite emblem, float emblemSize = EmblemSize) {
    Node& node = row.GetNode();
    Kit::AsRow(node, Theme::Gap, 20);
    Image& picture = Kit::Icon(node, "Emblem", std::move(emblem), Size(emblemSize, emblemSize));
    Node& texts = Kit::Column(node, 2);
    // Every kind of row relies on these two labels, so they are set here and the builders need
    // only add what is their own.
    row.nameText = Kit::Label(texts, "Name", Theme::Subtitle.Sized(42).Left());
    row.descriptionText = Kit::Label(texts, "Description", Theme::Body.Sized(34).Left());

    // Laid over the row instead of placed in it, so that the line does not become a third column
    // beside the picture and the texts.
    Node& line = Kit::Overlay(node, "Separator", Anchor::BottomBand(2).Inset(Theme::Gap, 0));
    line.Add<Image>(Theme::Faint.WithAlpha(0.35f));
    row.rowSeparator = line;
    return picture;
}

template <class Row>
Row& AddRow(Node& list) {
    return Kit::Box(list, "Entry", Size(Fill, Fit)).Add<Row>();
}

// Row must have the fields iconBg and icon. The background is made first because the icon becomes
// its child.
template <class Row>
Row& BuildBadgedRow(Node& list, Sprite background) {
    Row& row = AddRow<Row>(list);
    row.iconBg = BuildEntry(row, std::move(background));
    row.icon = Kit::Icon(row.iconBg->GetNode(), "Icon", {}, Anchor::Stretch(14));
    return row;
}

GlossaryEffectRow& BuildEffectRow(Node& list) {
    return BuildBadgedRow<GlossaryEffectRow>(list, {});
}

GlossaryKeywordRow& BuildKeywordRow(Node& list) {
    return BuildBadgedRow<GlossaryKeywordRow>(list, Sprite("keywords/background"));
}

GlossarySpellRow& BuildSpellRow(Node& list) {
    auto& row = AddRow<GlossarySpellRow>(list);
    row.iconImage = BuildEntry(row, {});
    return row;
}

GlossaryTipRow& BuildTipRow(Node& list) {
    auto& row = AddRow<GlossaryTipRow>(list);
    BuildEntry(row, Sprite("icons/story"));
    // BuildEntry has to run first, since it creates both labels. Tips are then raised from 42 to
    // 46 for the name and from 34 to 40 for the description.
    row.nameText->SetFontSize(46);
    row.descriptionText->SetFontSize(40);
    return row;
}

// Row is deduced from the builder's return type, so a page cannot be paired with a builder for
// another kind of row. The builder is only stored here, not called.
template <class Row>
GlossaryUI::Page<Row> BuildPage(Node& well, std::string name, Row& (&buildRow)(Node&)) {
    const auto scroll = Kit::ScrollColumn(well, std::move(name), 0.f, Anchor::Stretch(6));
    return {scroll.node, scroll.content, &buildRow};
}

GlossaryTab& BuildTab(Node& strip, const TabLook& look, float x, GlossaryUI& pages) {
    Node& node = strip.AddChild(look.name, Anchor::Bottom(TabWidth, 96).At(x, 22));
    // The lambda copies the member pointer but refers to the pages, which must live as long as the
    // tab. Both hang below the same window body.
    Kit::Tappable(node, [&pages, show = look.show] { (pages.*show)(); });
    auto& tab = node.Add<GlossaryTab>();
    tab.defaultColor = Color::Hex(0x77708C);
    tab.selectedColor = Color::White();
    tab.tabBg = Kit::Icon(node, "Plate", Sprite("ui/tab_selected"), Anchor::Stretch());
    tab.tabBg->SetColor(tab.defaultColor);
    // The label is added below the plate's own node, so moving or scaling the content carries
    // plate and text together.
    tab.tabContent = tab.tabBg->GetNode();
    Kit::Label(*tab.tabContent, "Label", look.textId, Theme::Strong, Anchor::Stretch(Theme::SmallGap));
    return tab;
}

void BuildTabs(Node& body, GlossaryWindow& window) {
    Node& strip = body.AddChild("Tabs", Anchor::TopBand(TabsHeight).At(0, 16));
    // Centres the row of tabs on the strip. Four tabs give -227 * 3 / 2 = -340.5 for the first,
    // then -113.5, 113.5 and 340.5. The marker starts at the first tab's x.
    float x = -TabPitch * (TabLooks.size() - 1) / 2;
    Node& marker = Kit::Icon(strip, "Marker", Sprite("ui/rounded"), Anchor::Bottom(120, 8).At(x, 9)).GetNode();
    marker.Get<Image>()->SetColor(Theme::Gold);
    for (const TabLook& look : TabLooks) {
        GlossaryTab& tab = BuildTab(strip, look, x, *window.glossaryUI);
        // All tabs share the one marker, so only a single tab can be marked at a time.
        tab.tabIndicator = marker;
        // Only the first pass finds this empty, so the first entry of TabLooks becomes the
        // default. Reordering the table changes which page that is.
        if (!window.defaultTab)
            window.defaultTab = tab;
        x += TabPitch;
    }
}

} // namespace

GlossaryWindow& BuildGlossaryWindow(Node& parent) {
    auto& window = BuildWindow<GlossaryWindow>(parent, "GlossaryWindow");
    Node& body = BuildWindowFrame(window, "glossary_title", Anchor::Centre(1000, 1640).At(0, -30)).body;

    // The inset of 148 - 12 = 136 makes room for the tabs, and follows TabsHeight if that changes.
    Node& well = Kit::Well(body, "Pages", Anchor::Stretch().Inset(0, TabsHeight - 12, 0, 0));
    auto& pages = well.Add<GlossaryUI>();
    pages.headerRow = BuildHeaderRow;
    pages.effectsPage = BuildPage(well, "EffectsPage", BuildEffectRow);
    pages.keywordsPage = BuildPage(well, "KeywordsPage", BuildKeywordRow);
    pages.spellsPage = BuildPage(well, "SpellsPage", BuildSpellRow);
    pages.tipsPage = BuildPage(well, "TipsPage", BuildTipRow);
    // Must be set before BuildTabs, which dereferences it to give each tab its pages.
    window.glossaryUI = pages;
    BuildTabs(body, window);
    return window;
}

GlossaryInfoPopup& BuildGlossaryInfoPopup(Node& parent) {
    auto& popup = BuildWindow<GlossaryInfoPopup>(parent, "GlossaryInfoPopup");
    BuildCloseOnTapOutside(popup);
    const auto frame = Kit::WindowFrame(popup.GetNode(), "Frame", "glossary_spell", [&popup] { popup.CloseWindow(); });
    // This is the node that OnOpened scales, so it has to be set before the popup opens.
    popup.windowObject = frame.node;
    Kit::AsColumn(frame.body);
    Node& well = Kit::Well(frame.body, "Spell", Size(Fill, Fit));
    Kit::AsColumn(well, 0, Theme::SmallGap);
    auto& row = AddRow<GlossarySpellRow>(well);
    // The picture is 200 wide here instead of the usual 124, as the entry stands alone.
    row.iconImage = BuildEntry(row, {}, 200);
    // Hides the line that BuildEntry has just made, since no other entry follows; it cannot be
    // called earlier.
    row.SetRowSeparator(false);
    popup.spellInfo = row;
    return popup;
}

} // namespace Kestrun
