#pragma once

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/kit/Arrangement.h"

#include <string>
#include <string_view>

namespace Kestrun::Kit {

/// A picture of the kit that comes in every tone, for recolouring a part at run time.
enum class Toned { Tile, Ground, Frame, BarFill, Pill, Ribbon, Ball, Dot };
Sprite SpriteOf(Toned picture, Theme::Tone tone);

// Touches pass through these.

/// Any sprite, by default at `Theme::IconSize`. It keeps its aspect, unless it is a nine-slice. Pass `{}` for a
/// picture that code sets.
Image& Icon(Node& parent, std::string name, Sprite sprite = {}, const Place& place = {});
/// Has the pictures of the kit's plates, frames and icons, which every window draws, read ahead of time.
void ExpectPictures();
/// A painting that covers the whole parent, even a row or column. Add it first.
Image& Backdrop(Node& parent, Sprite sprite = Sprite("backdrops/menu"));
/// A soft light to put behind a prize.
Image& Glow(Node& parent, std::string name, Color color, const Place& place = {});
Image& Divider(Node& parent, const Place& place = {});
/// A padlock over the middle of a control that a tutorial can lock. Inactive at first.
Node& LockMark(Node& parent);
/// Dims a card that a tutorial fences off, in the card's own `shape`. Inactive at first. A card that the player owns
/// takes this rather than a padlock, which would say that it is not the player's yet.
Node& FenceVeil(Node& parent, Sprite shape);
/// A dark hollow, for a list or a slot.
Node& Well(Node& parent, std::string name, const Place& place = {});
/// A dark box with a gold edge.
Node& Tooltip(Node& parent, std::string name, const Place& place = {});

// These stop touches.

/// Darkens the whole parent.
Image& Dimmer(Node& parent, std::string name = "Dimmer");
/// A raised plate.
Node& Panel(Node& parent, std::string name, const Place& place = {});
/// Strips across the top and the bottom of the parent, with a gold edge towards its middle.
Node& TopBar(Node& parent, std::string name, float height);
Node& BottomBar(Node& parent, std::string name, float height);

struct CardParts {
    Node& node;
    Image& background;
    Image& picture;
    Image& border;
};

/// A framed portrait, by default 250 by 330. The picture leaves a strip at the bottom free for a name or a bar.
CardParts Card(Node& parent, std::string name, Theme::Tone tone = Theme::Tone::Blue, const Place& place = {});

struct TileParts {
    Node& node;
    Image& background;
    Image& icon;
    Text& label;
};

/// A small square with a picture over an amount, by default at `Theme::TileSize`.
TileParts Tile(Node& parent, std::string name, Sprite icon = {}, Theme::Tone tone = Theme::Tone::Night,
               const Place& place = {});

} // namespace Kestrun::Kit
