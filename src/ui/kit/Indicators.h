#pragma once

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/kit/Arrangement.h"

#include <string>
#include <string_view>

// Parts that show a value or a word. Touches pass through all of them.
namespace Kestrun::Kit {

struct BarParts {
    Node& node;
    /// Full at first; use `SetFillAmount`.
    Image& fill;
    Text& label;
};

/// By default as wide as the parent and `Theme::BarHeight` high.
BarParts Bar(Node& parent, std::string name, Theme::Tone tone = Theme::Tone::Green, const Place& place = {});

struct BadgeParts {
    Node& node;
    Image& background;
    Text& label;
};

/// A small disc for a count, or left empty as a notification dot. By default on the parent's top right corner.
BadgeParts Badge(Node& parent, std::string name, Theme::Tone tone = Theme::Tone::Red, const Place& place = {});
/// A large glossy ball with a number, by default 170 across.
BadgeParts Ball(Node& parent, std::string name, Theme::Tone tone, const Place& place = {});
/// A rounded tag, by default as wide as its text.
BadgeParts Pill(Node& parent, std::string name, std::string_view textId = {}, Theme::Tone tone = Theme::Tone::Night,
                const Place& place = {});
/// A banner with folded ends and a title, by default 720 by 130.
BadgeParts Ribbon(Node& parent, std::string name, std::string_view textId = {}, Theme::Tone tone = Theme::Tone::Purple,
                  const Place& place = {});

struct CounterParts {
    Node& node;
    Image& icon;
    Text& label;
};

/// A dark capsule with a picture over its left end, for a balance or a timer. By default 230 by 64.
CounterParts Counter(Node& parent, std::string name, Sprite icon, const Place& place = {});

} // namespace Kestrun::Kit
