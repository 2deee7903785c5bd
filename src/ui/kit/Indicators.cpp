/*
 * Builds the small parts that show a value or a word, with one picture as the root of each part
 * and a label on top. The root comes from `Icon`, which turns its hit target off, so it does not
 * stop touches. A `place` from the caller replaces the default as a whole, size and position
 * together. The returned references point into nodes under `parent`, so use them only while those
 * nodes live.
 */
#include "ui/kit/Indicators.h"

#include "ui/kit/Labels.h"
#include "ui/kit/Surfaces.h"

namespace Kestrun::Kit {

BarParts Bar(Node& parent, std::string name, Theme::Tone tone, const Place& place) {
    Node& node =
        Icon(parent, std::move(name), Sprite("ui/track"), place.value_or(Size(Fill, Theme::BarHeight))).GetNode();
    // The inset leaves the track visible around the fill, which is 48 - 2 * 5 = 38 high by
    // default. The label is added later, so that it lies over the fill.
    Image& fill = Icon(node, "Fill", SpriteOf(Toned::BarFill, tone), Anchor::Stretch(5));
    return {node, fill, Label(node, "Label", Theme::Small.Sized(34), Anchor::MiddleBand(Theme::BarHeight))};
}

BadgeParts Badge(Node& parent, std::string name, Theme::Tone tone, const Place& place) {
    Image& disc =
        Icon(parent, std::move(name), SpriteOf(Toned::Dot, tone), place.value_or(Anchor::TopRight(52, 52).At(10, 10)));
    // `Theme::Small` is already at `MinTextSize` and cannot shrink, so the negative inset gives
    // the text more room than the disc: 52 + 2 * 12 = 76 across by default.
    return {disc.GetNode(), disc, Label(disc.GetNode(), "Label", Theme::Small, Anchor::Stretch(-Theme::SmallGap))};
}

BadgeParts Ball(Node& parent, std::string name, Theme::Tone tone, const Place& place) {
    Image& ball = Icon(parent, std::move(name), SpriteOf(Toned::Ball, tone), place.value_or(Size(170, 170)));
    return {ball.GetNode(), ball, Label(ball.GetNode(), "Label", Theme::BigNumber, Anchor::Stretch(16))};
}

BadgeParts Pill(Node& parent, std::string name, std::string_view textId, Theme::Tone tone, const Place& place) {
    Image& tag = Icon(parent, std::move(name), SpriteOf(Toned::Pill, tone), place.value_or(Size(Fit, 58)));
    // The row makes the label count towards the `Fit` width: a text 100 wide gives a tag of 100 +
    // 2 * 24 = 148.
    AsRow(tag.GetNode()).padding = Padding::Symmetric(Theme::Gap, 0.f);
    return {tag.GetNode(), tag, Label(tag.GetNode(), "Label", textId, Theme::Small.Sized(32))};
}

BadgeParts Ribbon(Node& parent, std::string name, std::string_view textId, Theme::Tone tone, const Place& place) {
    Image& banner = Icon(parent, std::move(name), SpriteOf(Toned::Ribbon, tone), place.value_or(Size(720, 130)));
    // Keeps the title on the flat middle of the banner. At 720 by 130 that is 720 - 2 * 72 = 576
    // wide and 0.7 * 130 = 91 high.
    const Anchor cloth = Anchor::Between({0.f, 0.24f}, {1.f, 0.94f}).Inset(72, 0);
    return {banner.GetNode(), banner, Label(banner.GetNode(), "Label", textId, Theme::Title, cloth)};
}

CounterParts Counter(Node& parent, std::string name, Sprite icon, const Place& place) {
    Node& node = Icon(parent, std::move(name), Sprite("ui/capsule"), place.value_or(Size(230, 64))).GetNode();
    // The picture is 80 high on a capsule of 64, and starts 14 outside its left end. It therefore
    // ends at 66, just before the label's inset of 68.
    Image& picture = Icon(node, "Icon", std::move(icon), Anchor::Left(Theme::IconSize, Theme::IconSize).At(-14, 0));
    return {node, picture, Label(node, "Label", Theme::Strong, Anchor::Stretch().Inset(68, 0, 18, 0))};
}

} // namespace Kestrun::Kit
