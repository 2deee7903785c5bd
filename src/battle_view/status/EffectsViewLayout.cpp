#include "battle_view/status/EffectsViewLayout.h"

#include "ui/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {

namespace {

constexpr float TileGap = 4.f;
/// A tile's number keeps the smallest size of text however small the tile, so a smaller tile would be all number.
constexpr float SmallestTile = 48.f;

/// Lines up square tiles from a corner. While they fit at full size on the first line and up its two ends, they leave
/// the portrait between them in sight; more fill whole lines, and only then do the tiles grow smaller, never below
/// `SmallestTile`. Their numbers keep their size throughout.
class TileShelf final : public LayoutGroup {
public:
    explicit TileShelf(float tileSize) : tileSize(tileSize) {}

    LayoutSizes Measure(Axis) const override { return {}; }

    void Arrange(Axis axis) override {
        const auto tiles = Members();
        const Fit fit = FitFor(tiles.size());
        const float spread = Room(Axis::Horizontal) - fit.size;
        const float pitch = fit.columns > 1 ? spread / static_cast<float>(fit.columns - 1) : 0.f;
        const bool fromEnd = AlignedStart(axis, 1.f) > 0.5f;
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const auto step = static_cast<float>(CellOf(index, fit, axis));
            const float fromCorner = step * (axis == Axis::Horizontal ? pitch : fit.size + TileGap);
            Place(*tiles[index], axis, fromEnd ? Room(axis) - fit.size - fromCorner : fromCorner, fit.size);
        }
    }

private:
    struct Fit {
        float size;
        std::size_t columns;
        bool alongEdges;
    };

    static std::size_t CellOf(std::size_t index, const Fit& fit, Axis axis) {
        const bool horizontal = axis == Axis::Horizontal;
        if (!fit.alongEdges)
            return horizontal ? index % fit.columns : index / fit.columns;
        if (index < fit.columns)
            return horizontal ? index : 0;
        const std::size_t stacked = index - fit.columns;
        return horizontal ? stacked % 2 * (fit.columns - 1) : stacked / 2 + 1;
    }

    Fit FitFor(std::size_t count) const {
        const std::size_t columns = CountAlong(Axis::Horizontal, tileSize);
        if (columns >= 2 && columns + 2 * (CountAlong(Axis::Vertical, tileSize) - 1) >= count)
            return {tileSize, columns, true};
        const float smallest = std::min(tileSize, SmallestTile);
        for (float size = tileSize; size > smallest; --size) {
            if (CountAlong(Axis::Horizontal, size) * CountAlong(Axis::Vertical, size) >= count)
                return {size, CountAlong(Axis::Horizontal, size), false};
        }
        // Beyond that the lines run on past the place rather than shrink any further.
        return {smallest, CountAlong(Axis::Horizontal, smallest), false};
    }

    std::size_t CountAlong(Axis axis, float size) const {
        return static_cast<std::size_t>(std::max(1.f, std::floor((Room(axis) + TileGap) / (size + TileGap))));
    }

    float tileSize;
};

} // namespace

EffectView& BuildEffectView(Node& parent, float size) {
    Node& root = Kit::Box(parent, "Effect", Anchor::Centre(size, size));
    auto& tile = root.Add<EffectView>();
    tile.background = Kit::Icon(root, "Background", {}, Anchor::Stretch());
    tile.icon = Kit::Icon(root, "Icon", {}, Anchor::Stretch(size * 0.13f));

    Image& shade = Kit::Icon(root, "Old", Sprite("keywords/background"), Anchor::Stretch());
    shade.SetColor(Color::Hex(0x000000, 0.55f));
    shade.SetActive(false);
    tile.oldGroups.emplace_back(shade.GetNode());

    const float numberSize = std::max(Theme::MinTextSize, size * 0.42f);
    Text& number = Kit::Label(root, "Parameter", Theme::Small.Sized(numberSize).Right(),
                              Anchor::BottomRight(numberSize * 3, numberSize * 1.3f).At(0, -numberSize * 0.25f));
    number.SetActive(false);
    tile.parameter = number.GetNode();
    tile.parameterText = number;
    return tile;
}

EffectsView& BuildEffectsView(Node& parent, float tileSize, const Kit::Place& place) {
    Node& root = Kit::Box(parent, "Effects", place.value_or(Anchor::Stretch()));
    Kit::AsRow(root, TileGap);
    auto& view = root.Add<EffectsView>();
    view.effectViewPrefab = [tileSize](Node& row) -> EffectView& { return BuildEffectView(row, tileSize); };
    return view;
}

EntityEffectsView& BuildEntityEffectsView(Node& parent, float tileSize, ChildAlignment corner, const Anchor& place) {
    Node& root = Kit::Box(parent, "Effects", place);
    root.Add<TileShelf>(tileSize).alignment = corner;
    auto& view = root.Add<EntityEffectsView>();
    view.effectViewPrefab = [tileSize](Node& shelf) -> EffectView& { return BuildEffectView(shelf, tileSize); };
    return view;
}

} // namespace Kestrun
