#include "screens/world/map/LevelsLayoutBuilder.h"

#include "content/ContentConstants.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "screens/world/map/LevelItemView.h"
#include "ui/widgets/GrayableGraphic.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Kestrun {

namespace {

void Remove(Node& node) {
    node.SetActive(false);
    node.Destroy();
}

/// The turn that makes an upright picture lean from one point to a higher one.
float LeanOf(Vec2 step) {
    return glm::degrees(std::atan2(step.y, step.x)) - 90.f;
}

} // namespace

void LevelsLayoutBuilder::Build(std::span<const ContentWorld::ParsedLevel> levels, int highestUnlockedLevel) {
    const auto visible =
        static_cast<std::size_t>(std::max(0, highestUnlockedLevel + ContentConstants::Instance().stageFow));
    fog->SetActive(visible < levels.size());
    // Meant: one more level looms in the fog.
    SpawnViews(levels.first(std::min(visible + 1, levels.size())));
    SpawnLines();

    if (!levelItemViews.empty()) {
        const Node& last = levelItemViews.back()->GetNode();
        innerContent->SetMinHeight(last.AnchoredPosition().y + last.Size().y);
    }
}

void LevelsLayoutBuilder::SpawnViews(std::span<const ContentWorld::ParsedLevel> levels) {
    for (const auto& view : levelItemViews)
        Remove(view->GetNode());
    levelItemViews.clear();

    for (const auto& level : levels) {
        LevelItemView& view = levelItemViewTemplate.Instantiate(*viewsParent);
        view.GetNode().SetName(fmt::format("Level{}", level.worldLevel));
        view.GetNode().SetAnchoredPosition(PositionOf(static_cast<int>(levelItemViews.size())));
        view.Init(level);
        levelItemViews.emplace_back(view);
    }
}

void LevelsLayoutBuilder::SpawnLines() {
    for (const auto& line : lines)
        Remove(*line);
    lines.clear();

    for (std::size_t next = 1; next < levelItemViews.size(); ++next) {
        const Vec2 from = levelItemViews[next - 1]->GetNode().AnchoredPosition();
        const Vec2 to = levelItemViews[next]->GetNode().AnchoredPosition();
        GrayableGraphic& line = lineTemplate.Instantiate(*linesParent);
        line.SetGrayedOut(!BattleManager::Instance()->GetLevelData(levelItemViews[next]->LevelContent())->IsUnlocked());
        line.GetNode().SetAnchoredPosition(Lerp(from, to, 0.5f));
        line.GetNode().SetRotation(LeanOf(to - from));
        lines.emplace_back(line.GetNode());
    }
}

Vec2 LevelsLayoutBuilder::PositionOf(int index) const {
    const float width = ZigZagWidth();
    const float walked = width > 0.f ? std::fmod(HorizontalSpace() * static_cast<float>(index), 2.f * width) : 0.f;
    return {RightZigzagBound() - std::abs(walked - width), VerticalSpace() * static_cast<float>(index)};
}

} // namespace Kestrun
