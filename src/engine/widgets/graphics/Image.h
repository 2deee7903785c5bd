#pragma once

#include "engine/base/Assets.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

#include <array>
#include <optional>

namespace Engine {

class Picture;

/// How a sprite is fitted into a rectangle.
enum class ImageMode {
    /// `Sliced` for a sprite that has slice borders, `KeepAspect` for any other.
    Auto,
    Stretch,
    /// As large as fits, in the middle.
    KeepAspect,
    /// As small as covers the rectangle, cut off at its edges.
    Cover,
    /// The borders keep their width and the middle stretches.
    Sliced,
    /// Repeated from the top left.
    Tiled
};

/// The edge from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite tinted with the graphic's colour, or, until it is first given a sprite, a plain fill of that colour.
/// `Add<Image>(Color::Clear())` is an invisible hit target.
class Image final : public Graphic {
public:
    explicit Image(const Color& color = Color::White());
    explicit Image(Sprite sprite, ImageMode mode = ImageMode::Auto);
    Image(Sprite sprite, const Color& tint, ImageMode mode = ImageMode::Auto);

    const Sprite& GetSprite() const { return sprite; }
    /// With none it draws nothing.
    void SetSprite(Sprite value);
    ImageMode Mode() const { return mode; }
    void SetMode(ImageMode value) { mode = value; }
    /// The size of slice borders and of tiles, against the sprite's own.
    void SetPatternScale(float value) { patternScale = value; }

    /// The share that is shown, from 0 to 1. A sliced image gets shorter and keeps its rounded end; others are cut.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0.f ? Clamp01(value) : 0.f; }
    void SetFillOrigin(FillOrigin value) { fillOrigin = value; }

    /// Swaps left and right.
    bool IsMirrored() const { return mirrored; }
    void SetMirrored(bool value) { mirrored = value; }
    /// Adds its light to what is behind it, for glows and flashes.
    void SetAdditive(bool value) { additive = value; }
    /// Its sprite has no see-through pixel, so that stretched or covering its rectangle it hides what lies behind.
    void SetOpaque(bool value) { opaque = value; }

    /// The sprite's own size; for a sliced one, that of its borders.
    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight(float /*width*/) const override { return PreferredSize().y; }

    void Draw(Painter& painter) override;
    /// Not until a raster of its sprite is ready: a stand-in that shows nothing hides nothing.
    bool HidesItsRect() const override;

private:
    ImageMode EffectiveMode() const;
    Vec2 PreferredSize() const;
    Rect Filled(const Rect& rect, Vec2 leastSize = Vec2(0.f)) const;
    void DrawWhole(const Painter& painter, const Rect& place, const Rect& shown) const;
    void DrawSliced(const Painter& painter, const Rect& rect);
    void DrawTiled(const Painter& painter, const Rect& rect) const;

    /// A sliced picture's nine cells, a column and a row at a time, as they were last worked out for a rectangle.
    struct Slicing {
        Rect rect;
        const Picture* picture = nullptr;
        float fillAmount = 0.f;
        FillOrigin fillOrigin = FillOrigin::Left;
        float patternScale = 0.f;

        /// The borders' scale.
        float scale = 0.f;
        std::array<Painter::Stretch, 3> columns{};
        std::array<Painter::Stretch, 3> rows{};

        bool IsFor(const Image& image, const Rect& place) const {
            return rect == place && picture == image.picture && fillAmount == image.fillAmount &&
                   fillOrigin == image.fillOrigin && patternScale == image.patternScale;
        }
    };
    const Slicing& SlicedIn(const Rect& rect);

    Sprite sprite;
    Picture* picture = nullptr;
    ImageMode mode = ImageMode::Auto;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.f;
    float patternScale = 1.f;
    bool plain = false;
    bool mirrored = false;
    bool additive = false;
    bool opaque = false;
    /// Most images stay the same size from frame to frame.
    std::optional<Slicing> slicing;
};

} // namespace Engine
