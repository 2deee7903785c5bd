/*
 * Builds the merge popup: a dimmed surround, a window with a line of advice, and one row for each
 * duplicate tier that can be merged upwards. A row is laid out here and its widgets are handed to
 * a `MergeRow`, which does the arithmetic. The popup collects the rows in tier order, because
 * opening it gives out the tiers by position.
 */
#include "screens/heroes/merge/MergePopupLayout.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "screens/heroes/merge/MergeRow.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Vfx.h"
#include "ui/menu/MenuPageLayout.h"
#include "ui/rewards/RewardArt.h"
#include "ui/widgets/effects/PopIn.h"

namespace Kestrun {
namespace {

constexpr float RowHeight = 266.f;
constexpr float ExchangeHeight = 124.f;

/// The amount is written on paper, where its red and dark green figures can be read.
Text& BuildPile(Node& exchange, std::string name, int duplicateTier, const Anchor& anchor) {
    Node& pile = Kit::Box(exchange, std::move(name), anchor);
    Image& paper = Kit::Icon(pile, "Paper", Sprite("ui/rounded"), Anchor::MiddleBand(76).Inset(70, 0, 0, 0));
    paper.SetColor(Theme::Ivory);
    // The label starts at 70 + 48 = 118, about where the cards picture, 124 wide, ends.
    Text& amount =
        Kit::Label(paper.GetNode(), "Amount", Theme::Number.Tinted(Theme::Ink), Anchor::Stretch().Inset(48, 0, 12, 0));
    amount.SetOutline(0.f, Theme::Ink);
    Kit::Icon(pile, "Cards", RewardArt::BigCopiesIcon(duplicateTier), Anchor::LeftBand(ExchangeHeight));
    return amount;
}

MergeRow& BuildMergeRow(Node& body, int inputTier) {
    Node& node = Kit::Well(body, fmt::format("MergeRow{}", inputTier), Kit::Size(Kit::Fill, RowHeight));
    auto& row = node.Add<MergeRow>();
    row.canvasGroup = node.Add<CanvasGroup>();

    Node& exchange = Kit::Box(node, "Exchange", Anchor::TopBand(ExchangeHeight).Inset(Theme::Gap, 0).At(0, -14));
    row.ownedCardsAmount = BuildPile(exchange, "Input", inputTier, Anchor::LeftBand(330));
    row.outputCardsAmount = BuildPile(exchange, "Output", inputTier + 1, Anchor::RightBand(330));
    row.ratioText = Kit::Label(exchange, "Ratio", Theme::Strong.Tinted(Theme::Gold), Anchor::Top(140, 52).At(6, -4));
    Kit::Icon(exchange, "Arrow", Sprite("icons/next"), Anchor::Bottom(64, 64).At(6, 4));

    Node& controls = Kit::Row(node, Theme::Gap, Anchor::BottomBand(104).Inset(Theme::Gap, 0).At(0, 16));
    row.slider = Kit::Slider(controls, "Slider");
    // The value is a number of copies to make, and `MergeRow` casts it to int, which would cut off
    // a fraction.
    row.slider->wholeNumbers = true;
    // Silenced because `MergeRow::Merge` plays a sound of its own.
    row.mergeBtn = Kit::Silent(
        Kit::TextButton(controls, "Merge", Kit::ButtonStyle::Positive, "hero_merge", {}, Kit::Size(250, 104)).button);
    // The pile is looked up once, by the name given to `BuildPile` above, so the two must change
    // together.
    row.OnMerge.AddListener([&output = *exchange.Find("Output")] { Kit::Vfx(output, "Sparkle"); });
    return row;
}

} // namespace

MergeDuplicatesPopup& BuildMergePopup(Node& parent) {
    Node& root = Kit::Box(parent, "MergePopup");
    root.SetActive(false);
    auto& popup = root.Add<MergeDuplicatesPopup>();
    const auto close = [&popup] { popup.Close(); };
    // Touching the dimmed surround closes the popup too, which is why `SetCloseLocked` has to
    // block both buttons.
    popup.bigCloseBtn = Kit::Dimmer(root).GetNode().Add<Button>();
    popup.bigCloseBtn->OnClick().AddListener(close);

    const auto window = Kit::WindowFrame(BuildPageArea(root), "Frame", "hero_merge_cards", close);
    window.node.Add<PopIn>();
    popup.closeBtn = window.close;
    popup.closeBtnLock = Kit::LockMark(window.close.GetNode());
    Kit::AsColumn(window.body, 16);
    Kit::Label(window.body, "Advice", "hero_merge_advice", Theme::Caption);
    // The highest tier has no row, as there is nothing to merge it into: 4 entries give rows for
    // inputs 1 to 3.
    for (int inputTier = 1; inputTier < std::ssize(ContentHeroes::Instance().heroCards); ++inputTier)
        popup.mergeRows.emplace_back(BuildMergeRow(window.body, inputTier));
    return popup;
}

} // namespace Kestrun
