#include "battle_view/status/EffectsViewLayout.h"

#include "ui/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {

namespace {

constexpr float TileGap = 4.f;

/// Lines up square tiles from a corner, as large as lets them all fit. Once the first line is full, the others stack
/// up on its two ends, and leave a portrait between them in sight.
class TileShelf final : public LayoutGroup {
public:
    explicit TileShelf(float tileSize) : tileSize(tileSize) {}

    LayoutSizes Measure(Axis) const override { return {}; }

    void Arrange(Axis axis) override {
        const auto tiles = Members();
        const float size = FittingSize(tiles.size());
        const std::size_t columns = std::max<std::size_t>(2, CountAlong(Axis::Horizontal, size));
        const float pitch = (Room(Axis::Horizontal) - size) / static_cast<float>(columns - 1);
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const auto step = static_cast<float>(CellOf(index, columns, axis));
            const float fromCorner = step * (axis == Axis::Horizontal ? pitch : size + TileGap);
            const bool fromEnd = AlignedStart(axis, 1.f) > 0.5f;
            const float start = fromEnd ? Room(axis) - size - fromCorner : fromCorner;
            Place(*tiles[index], axis, start - (tileSize - size) / 2, tileSize);
            tiles[index]->SetScale(size / tileSize);
        }
    }

private:
    static std::size_t CellOf(std::size_t index, std::size_t columns, Axis axis) {
        if (index < columns)
            return axis == Axis::Horizontal ? index : 0;
        const std::size_t stacked = index - columns;
        return axis == Axis::Horizontal ? stacked % 2 * (columns - 1) : stacked / 2 + 1;
    }

    std::size_t Capacity(float size) const {
        return CountAlong(Axis::Horizontal, size) + 2 * (CountAlong(Axis::Vertical, size) - 1);
    }

    std::size_t CountAlong(Axis axis, float size) const {
        return static_cast<std::size_t>(std::max(1.f, std::floor((Room(axis) + TileGap) / (size + TileGap))));
    }

    float FittingSize(std::size_t count) const {
        float size = tileSize;
        while (size > tileSize / 2 && Capacity(size) < count)
            --size;
        return size;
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
