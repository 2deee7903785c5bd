/*
 * Draws a flat colour or a sprite's picture into the node's rectangle, stretched, fitted, sliced
 * or tiled. Draw settles the blend, the mirroring and the effective mode, and then hands over to
 * one routine per way of drawing. Each of them lays out the full shape first and cuts it to the
 * filled part afterwards, so a partial fill uncovers the picture instead of squeezing it. Sliced
 * layouts are kept between draws.
 */
#include "engine/widgets/graphics/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {

namespace {

/// Along one axis, the part of a textured stretch from `low` to `high` that lies from `shownLow` to `shownHigh`.
Painter::Stretch Cut(float low, float high, float shownLow, float shownHigh, float uvLow, float uvHigh) {
    const float partLow = glm::max(low, shownLow);
    const float partHigh = glm::min(high, shownHigh);
    // Cutting a stretch of 0 to 10 down to 0 to 5 also halves its texture range, so the picture
    // keeps its scale.
    const auto uvAt = [&](float point) { return uvLow + (uvHigh - uvLow) * (point - low) / (high - low); };
    return {partLow, partHigh, uvAt(partLow), uvAt(partHigh)};
}

/// Draws the part of a textured rectangle that lies within `shown`.
void DrawPatch(const Painter& painter, const Rect& place, const Rect& shown, Pixel shade, Texture& texture) {
    const Rect& uv = Painter::WholeTexture;
    const Painter::Stretch column = Cut(place.min.x, place.max.x, shown.min.x, shown.max.x, uv.min.x, uv.max.x);
    const Painter::Stretch row = Cut(place.min.y, place.max.y, shown.min.y, shown.max.y, uv.min.y, uv.max.y);
    painter.Grid({&column, 1}, {&row, 1}, shade, texture);
}

Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

/// A shape of that size in the middle of the rectangle, as large as fits in it or as small as covers it.
Rect Fitted(const Rect& rect, Vec2 size, bool covering) {
    // For a 50 by 50 shape in a 200 by 100 rectangle the ratios are 4 and 2: covering gives 200 by
    // 200, fitting 100 by 100.
    const Vec2 ratio = rect.Size() / size;
    return Around(rect.Centre(), size * (covering ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
}

Vec2 Total(const Borders& borders) {
    return {borders.left + borders.right, borders.top + borders.bottom};
}

} // namespace

Image::Image(const Color& color) : plain(true) {
    SetColor(color);
    SetHitTarget(true);
}

Image::Image(Sprite sprite, ImageMode mode) : Image(std::move(sprite), Color::White(), mode) {}

// The picture is looked up by `this->sprite` because the parameter of that name has been moved
// from by then. The member `sprite` must therefore be declared before `picture`.
Image::Image(Sprite sprite, const Color& tint, ImageMode mode)
    : sprite(std::move(sprite)), picture(SpriteCache::Shared().Find(this->sprite)), mode(mode) {
    SetColor(tint);
    SetHitTarget(true);
}

void Image::SetSprite(Sprite value) {
    // Comes before the early return, so that a plain image stops being one even if the sprite
    // equals the one it holds.
    plain = false;
    if (value == sprite)
        return;
    // Taken before the sprite and picture are replaced, as it is worked out from them. Listeners
    // hear only of a real change in size.
    const Vec2 oldSize = PreferredSize();
    sprite = std::move(value);
    picture = SpriteCache::Shared().Find(sprite);
    if (PreferredSize() != oldSize)
        OnPreferredSizeChanged.Raise(GetNode());
}

// In Auto mode this needs a picture, so callers check for one first. Any border at all makes the
// image sliced.
ImageMode Image::EffectiveMode() const {
    if (mode != ImageMode::Auto)
        return mode;
    return picture->Slices() == Borders{} ? ImageMode::KeepAspect : ImageMode::Sliced;
}

Vec2 Image::PreferredSize() const {
    if (!picture)
        return Vec2(0.f);
    // A sliced image asks only for room for its borders, as its middle can shrink to nothing:
    // borders of 10 and 10 at a pattern scale of 2 make 40.
    return EffectiveMode() == ImageMode::Sliced ? Total(picture->Slices()) * patternScale : picture->Size();
}

Rect Image::Filled(const Rect& rect, Vec2 leastSize) const {
    if (fillAmount == 1.f)
        return rect;
    // `leastSize` wins over a small fill: 5% of a width of 200 is 10, but with a least width of 40
    // the part is 40 wide. Only the axis of the fill origin is cut.
    const Vec2 size = glm::max(rect.Size() * fillAmount, leastSize);
    Rect part = rect;
    switch (fillOrigin) {
    case FillOrigin::Left: part.max.x = rect.min.x + size.x; break;
    case FillOrigin::Right: part.min.x = rect.max.x - size.x; break;
    case FillOrigin::Bottom: part.max.y = rect.min.y + size.y; break;
    case FillOrigin::Top: part.min.y = rect.max.y - size.y; break;
    }
    return part;
}

void Image::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty() || fillAmount == 0.f)
        return;
    if (additive)
        painter = painter.WithBlend(Blend::Additive);
    // Maps x to min + max - x, which turns the image over in place: in a rectangle from 10 to 30,
    // 10 goes to 30 and back.
    if (mirrored)
        painter = painter.WithTransform({.xAxis = {-1.f, 0.f}, .origin = {rect.min.x + rect.max.x, 0.f}});
    if (plain)
        painter.Quad(Filled(rect), painter.Shade(GetColor()));
    if (!picture)
        return;

    switch (EffectiveMode()) {
    case ImageMode::Stretch: return DrawWhole(painter, rect, Filled(rect));
    case ImageMode::Cover: return DrawWhole(painter, Fitted(rect, picture->Size(), true), Filled(rect));
    case ImageMode::Sliced: return DrawSliced(painter, rect);
    case ImageMode::Tiled: return DrawTiled(painter, rect);
    default: {
        // The fill is measured on the fitted picture, not on the node. A square picture in a 200
        // by 100 node, half filled from the left, shows 50 units rather than 100.
        const Rect inside = Fitted(rect, picture->Size(), false);
        return DrawWhole(painter, inside, Filled(inside));
    }
    }
}

bool Image::HidesItsRect() const {
    if (!opaque || !picture || additive || fillAmount < 1.f || Alpha() < 1.f)
        return false;
    const ImageMode shape = EffectiveMode();
    // Other modes answer no; KeepAspect, for one, can leave bare strips beside the picture.
    return (shape == ImageMode::Stretch || shape == ImageMode::Cover) && SpriteCache::HasRaster(*picture, IsGray());
}

void Image::DrawWhole(const Painter& painter, const Rect& place, const Rect& shown) const {
    const Vec2 ratio = place.Size() / picture->Size();
    // The raster is asked for at the larger of the two scales, so that it is fine enough along
    // both axes.
    DrawPatch(painter, place, shown, painter.Shade(GetColor()), painter.Raster(*picture, std::max(ratio.x, ratio.y)));
}

void Image::DrawSliced(const Painter& painter, const Rect& rect) {
    const Slicing& cells = SlicedIn(rect);
    painter.Grid(cells.columns, cells.rows, painter.Shade(GetColor()), painter.Raster(*picture, cells.scale));
}

const Image::Slicing& Image::SlicedIn(const Rect& rect) {
    // The cells are built again only when something they depend on differs. A new setting that
    // affects them has to join the values given to `emplace` and the comparison in `IsFor`, or old
    // cells would be drawn.
    if (slicing && slicing->IsFor(*this, rect))
        return *slicing;

    // Where the borders do not fit they all shrink alike, which keeps corners round.
    const Borders& borders = picture->Slices();
    // The least total of 1 avoids a division by zero without borders. Borders of 40 in all across
    // a width of 20 give 0.5, which then scales both axes.
    const Vec2 room = rect.Size() / glm::max(Total(borders), 1.f);
    const float scale = std::min({patternScale, room.x, room.y});
    // Never narrower than both borders, so a short fill keeps its round ends. With 40 of borders,
    // a fill of 10 lays out 40 and `shown` cuts that to 10.
    const Rect place = Filled(rect, Total(borders) * scale);

    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const std::array cuts{place.min, place.min + low * scale, place.max - high * scale, place.max};
    // Where the cuts fall in the picture: borders of 10 in a picture of 100 give 0, 0.1, 0.9 and
    // 1.
    const std::array shares{Vec2(0.f), low / picture->Size(), 1.f - high / picture->Size(), Vec2(1.f)};

    // The nine cells are cut to what is shown a column and a row at a time, and drawn together.
    const Rect shown = Filled(rect);
    Slicing& cells = slicing.emplace(rect, picture, fillAmount, fillOrigin, patternScale, scale);
    for (std::size_t index = 0; index < 3; ++index) {
        cells.columns[index] =
            Cut(cuts[index].x, cuts[index + 1].x, shown.min.x, shown.max.x, shares[index].x, shares[index + 1].x);
        // Shares count from the bottom up but v runs from the top down, hence the subtraction from
        // 1.
        cells.rows[index] = Cut(cuts[index].y, cuts[index + 1].y, shown.min.y, shown.max.y, 1.f - shares[index].y,
                                1.f - shares[index + 1].y);
    }
    return cells;
}

void Image::DrawTiled(const Painter& painter, const Rect& rect) const {
    // A tile is at least one unit in size, which rules out a division by zero and bounds the
    // number of tiles by the rectangle's size.
    const Vec2 tile = glm::max(picture->Size() * patternScale, 1.f);
    // Rounded up, so the last column and row may stick out and are cut by `shown`: a width of 250
    // with tiles of 100 takes three columns, the third half visible.
    const glm::ivec2 count(glm::ceil(rect.Size() / tile));
    // Tiling starts at the top left and rows go downwards, so a tile's lowest corner comes from
    // the next row and its highest from the next column.
    const auto corner = [&](int column, int row) { return Vec2(rect.min.x, rect.max.y) + tile * Vec2(column, -row); };

    const Rect shown = Filled(rect);
    const Pixel shade = painter.Shade(GetColor());
    Texture& texture = painter.Raster(*picture, patternScale);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column)
            DrawPatch(painter, {corner(column, row + 1), corner(column + 1, row)}, shown, shade, texture);
    }
}

} // namespace Engine
