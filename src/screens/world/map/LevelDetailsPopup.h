#pragma once

#include "content/ContentWorld.h"
#include "utility/Prelude.h"

#include <array>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class LevelRewardView;

/// What a level pays for its first win and for its challenge.
class LevelDetailsRewardsView final : public Component {
public:
    void SetLevelRewardsNonClaimable(const ContentWorld::ParsedLevel& level);
    /// The challenge is a secret until the level has been won.
    void SetRewardElements(const ContentWorld::ParsedLevel& level);
    std::array<Ref<LevelRewardView>, 2> AllRewardViews() const { return {firstRewardView, challengeRewardView}; }

    Ref<LevelRewardView> firstRewardView;
    Ref<LevelRewardView> challengeRewardView;
};

/// Describes the selected level. It is a part of the map, not a window.
class LevelDetailsPopup final : public Component {
public:
    void Show();
    void Close() { SetActive(false); }

    Ref<Text> levelValueText;
    Ref<Text> encountersLabelText;
    Ref<Text> descriptionLabelText;
    Ref<LevelDetailsRewardsView> levelDetailsRewardsView;
    Ref<Node> costGroup;
    Ref<Text> costLabel;
};

} // namespace Kestrun
