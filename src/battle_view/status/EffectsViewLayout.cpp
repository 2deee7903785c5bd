#include "battle_view/status/EffectsViewLayout.h"

#include "ui/kit/Kit.h"

#include <algorithm>

namespace Kestrun {

namespace {

constexpr float TileGap = 4.f;
/// How small the tiles of a combatant may grow before the rows cover the numbers of those below.
constexpr float SmallestTile = 40.f;
/// The numbers on a combatant's tiles: larger than the smallest text, as they are what the player reads at a glance.
constexpr float CountSize = 32.f;

/// Stands square tiles in columns spread from edge to edge of its place, a row at a time from its top or its foot as
/// it is aligned, so that the middle is left in sight between the outer columns. It takes the fewest columns, two at
/// least, in which every tile shows whole. Where even the most do not hold them, each row overlaps the row below like a
/// fanned hand, but leaves the band along the foot of those tiles, where their numbers are, in sight; only when that is
/// not enough do the tiles grow smaller, down to `SmallestTile`, and beyond that the rows close up further. The numbers
/// keep their size throughout.
class TileShelf final : public LayoutGroup {
public:
    TileShelf(std::size_t mostColumns, float tileSize)
        : mostColumns(std::max<std::size_t>(mostColumns, 1)), tileSize(tileSize) {}

    LayoutSizes Measure(Axis) const override { return {}; }

    void Arrange(Axis axis) override {
        const auto tiles = Members();
        const Fit fit = FitFor(tiles.size());
        const float across =
            fit.columns > 1 ? (Room(Axis::Horizontal) - fit.size) / static_cast<float>(fit.columns - 1) : 0.f;
        // Overlapping rows always rise from the foot, so that each covers the top of the row below and not its numbers.
        const bool fromFoot = fit.pitch < fit.size || AlignedStart(Axis::Vertical, 1.f) > 0.5f;
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const auto column = static_cast<float>(index % fit.columns);
            const std::size_t line = index / fit.columns;
            const float row = static_cast<float>(line) * fit.pitch;
            const float start = axis == Axis::Horizontal ? column * across
                                : fromFoot               ? Room(axis) - fit.size - row
                                                         : row;
            Place(*tiles[index], axis, start, fit.size);
        }
    }

private:
    struct Fit {
        std::size_t columns;
        float size;
        /// From the foot of one row to the foot of the next.
        float pitch;
    };

    Fit FitFor(std::size_t count) const {
        const float room = Room(Axis::Vertical);
        std::size_t columns = std::min<std::size_t>(2, mostColumns);
        while (columns < mostColumns && count > columns * RowsOf(SizeIn(columns)))
            ++columns;
        const float size = SizeIn(columns);
        const std::size_t rows = (count + columns - 1) / columns;
        if (rows < 2)
            return {columns, size, size + TileGap};
        const auto gaps = static_cast<float>(rows - 1);
        const float pitch = std::min(size + TileGap, (room - size) / gaps);
        if (pitch >= CountSize)
            return {columns, size, pitch};
        const float smaller = std::max(std::min(size, SmallestTile), room - gaps * CountSize);
        return {columns, smaller, std::max(0.f, room - smaller) / gaps};
    }

    /// The tile size that so many columns leave across the place.
    float SizeIn(std::size_t columns) const {
        const auto count = static_cast<float>(columns);
        return std::min(tileSize, (Room(Axis::Horizontal) - (count - 1) * TileGap) / count);
    }

    /// How many rows of whole tiles fit up the place.
    std::size_t RowsOf(float size) const {
        return static_cast<std::size_t>(std::max(1.f, (Room(Axis::Vertical) + TileGap) / (size + TileGap)));
    }

    std::size_t mostColumns;
    float tileSize;
};

/// A tile of a combatant's row. Its number lies along its foot and within its width, where the tile above leaves it
/// in sight.
EffectView& BuildEntityEffectView(Node& shelf, float size) {
    EffectView& tile = BuildEffectView(shelf, size);
    // The clock of a duration reaches a little past the tile's left edge, into the gap between columns or over the
    // card's frame.
    tile.parameter->SetAnchor(Anchor::BottomBand(CountSize).Inset(-CountSize * 0.4f, 0, 2, 0));
    tile.parameterText->SetFontSize(CountSize);
    tile.parameterText->SetOutline(CountSize * 0.14f, Theme::Ink);
    return tile;
}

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

EntityEffectsView& BuildEntityEffectsView(Node& parent, float tileSize, std::size_t mostColumns, ChildAlignment corner,
                                          const Anchor& place) {
    Node& root = Kit::Box(parent, "Effects", place);
    root.Add<TileShelf>(mostColumns, tileSize).alignment = corner;
    auto& view = root.Add<EntityEffectsView>();
    view.effectViewPrefab = [tileSize](Node& shelf) -> EffectView& { return BuildEntityEffectView(shelf, tileSize); };
    return view;
}

} // namespace Kestrun
