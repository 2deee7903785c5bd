/*
 * Makes the kit's text: outlined labels, headings and prices. The other label builders all end in
 * the first `Label`, which turns a `Theme::Lettering` into a text style and sets the outline, so a
 * change there reaches them all. A translation id is attached afterwards, and only if there is
 * one. `ExpectLetterings` prepares the font atlas for the same letterings and must agree with that
 * `Label` about size and outline.
 */
#include "ui/kit/Labels.h"

#include "engine/text/Fonts.h"
#include "localization/labels/LocalizedLabel.h"
#include "ui/kit/Surfaces.h"

#include <fmt/format.h>

namespace Kestrun::Kit {

namespace {

// The outline's width as a share of the letter size: a label of 58 gets 58 * 0.09 = 5.22.
constexpr float OutlineShare = 0.09f;

// The space at the end separates the picture from the amount. `None` and `IAP` yield an empty
// view. There is no `default`, so that a compiler with switch warnings can point out a new
// currency here.
std::string_view InlinePicture(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Soft: return "<sprite name=soft> ";
    case CurrencyType::Hard: return "<sprite name=hard> ";
    case CurrencyType::Key: return "<sprite name=key> ";
    case CurrencyType::DieShards:
    case CurrencyType::GShards: return "<sprite name=shards> ";
    case CurrencyType::HeroExp:
    case CurrencyType::DieExp:
    case CurrencyType::TExp: return "<sprite name=xp_icon> ";
    case CurrencyType::None:
    case CurrencyType::IAP: break;
    }
    return {};
}

} // namespace

Text& Label(Node& parent, std::string name, const Theme::Lettering& lettering, const Place& place) {
    // The text may shrink to `minSize` but never below it. Taking the smaller of the two keeps the
    // minimum from exceeding the size: 58 may shrink to 30, while a lettering of 24 stays at 24.
    const TextStyle style{.font = lettering.font,
                          .size = lettering.size,
                          .minSize = std::min(lettering.size, Theme::MinTextSize),
                          .align = lettering.align,
                          .wrap = lettering.wraps};
    auto& text = Box(parent, std::move(name), place.value_or(Flowing(parent))).Add<Text>("", style, lettering.color);
    text.SetOutline(lettering.size * OutlineShare, Theme::Ink);
    return text;
}

Text& Label(Node& parent, std::string name, std::string_view textId, const Theme::Lettering& lettering,
            const Place& place) {
    Text& text = Label(parent, std::move(name), lettering, place);
    // Without an id nothing is attached that could later overwrite a text set by code.
    if (!textId.empty())
        Localize(text, std::string(textId));
    return text;
}

Text& Heading(Node& parent, std::string name, std::string_view textId, const Place& place) {
    return Label(parent, std::move(name), textId, Theme::Title, place);
}

Text& SectionHeading(Node& parent, std::string name, std::string_view textId, const Place& place) {
    Node& row = Box(parent, std::move(name), place.value_or(Size(Fill, 72)));
    AsRow(row);
    // Returns a pointer because a plain `auto` return would drop the reference and try to copy the
    // image.
    const auto addLine = [&row] { return &Icon(row, "Line", Sprite("ui/rule"), Size(Fill, 20)); };
    addLine();
    // The row places its children in the order in which they are added, so the text must come
    // between the two calls of `addLine`.
    Text& text = Label(row, "Label", textId, Theme::Subtitle);
    addLine()->SetMirrored(true);
    return text;
}

void ExpectLetterings() {
    Fonts& fonts = Fonts::Shared();
    // Covers just the sizes in `Theme::Letterings`, so a new lettering must be added to that array
    // too. The face is the one that supplies the letter "a".
    for (const Theme::Lettering& lettering : Theme::Letterings) {
        Typeface& face = fonts.For(lettering.font, U'a');
        fonts.Atlas().Expect(face, lettering.size, OutlineShare);
        fonts.Atlas().Expect(face, lettering.size, 0.f);
    }
}

Text& PriceLabel(Node& parent, std::string name, const Place& place) {
    return Label(parent, std::move(name), Theme::Number, place);
}

std::string PriceText(const Price& price) {
    // The amount is rounded to a whole number: 49.6 in `Hard` becomes the picture, a space and 50.
    // For `IAP` only the bare number remains.
    return fmt::format("{}{}", InlinePicture(price.currencyType), RoundToInt(price.amount));
}

} // namespace Kestrun::Kit
