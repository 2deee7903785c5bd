#pragma once

#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <span>
#include <vector>

namespace Engine {
class LayoutElement;
} // namespace Engine

namespace Kestrun {

class GrayableGraphic;
class LevelItemView;

/// Lays a world's levels out as a zigzag path that climbs into the fog.
class LevelsLayoutBuilder final : public Component {
public:
    /// Replaces the path. It shows the unlocked levels and a few beyond them.
    void Build(std::span<const ContentWorld::ParsedLevel> levels, int highestUnlockedLevel);
    const std::vector<Ref<LevelItemView>>& LevelItemViews() const { return levelItemViews; }

    float HorizontalSpace() const { return viewsGap; }
    float VerticalSpace() const { return viewsGap; }
    float ZigZagWidth() const { return viewsGap * static_cast<float>(zigZagSize - 1); }
    float LeftZigzagBound() const { return -RightZigzagBound(); }
    float RightZigzagBound() const { return ZigZagWidth() / 2.f; }

    Template<LevelItemView> levelItemViewTemplate;
    /// Its picture points up.
    Template<GrayableGraphic> lineTemplate;
    Ref<Node> viewsParent;
    Ref<Node> linesParent;
    /// From one level to the next, both up and across.
    float viewsGap = 150.f;
    /// The number of columns.
    int zigZagSize = 4;
    /// Is made as high as the path.
    Ref<LayoutElement> innerContent;
    Ref<Node> fog;

private:
    void SpawnViews(std::span<const ContentWorld::ParsedLevel> levels);
    void SpawnLines();
    Vec2 PositionOf(int index) const;

    std::vector<Ref<LevelItemView>> levelItemViews;
    std::vector<Ref<Node>> lines;
};

} // namespace Kestrun
