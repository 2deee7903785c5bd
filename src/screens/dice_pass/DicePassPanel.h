#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Kestrun {

class DicePassRow;

/// The season's reward track, the first tier at the bottom, with a bar that climbs it as pass experience is won.
/// No season runs in play, so no screen opens it.
class DicePassPanel final : public Component {
public:
    /// Builds the track anew. Without a current pass it stays closed.
    void Open();
    void Close() { SetActive(false); }
    void UnlockBtnClick();

    Ref<Text> titleText;
    Ref<Text> timerText;
    Template<DicePassRow> rewardsRowTemplate;
    /// A column whose first child stays above the rows.
    Ref<Node> rowsLayout;
    Ref<ScrollView> scrollRect;
    /// Its pivot is at its foot.
    Ref<Node> expBarFill;
    Ref<Node> unlockPremiumBtn;

private:
    void OnUpdate() override { UpdateTimer(); }

    void CreateRewards();
    void UpdateExpBar() const;
    float HeightOfLevel(int level) const;
    void UpdateTimer() const;
    void OnUnlockPremiumSuccess() const;
    void UnlockPremiumRewards() const;

    /// In tier order.
    std::vector<Ref<DicePassRow>> rows;
};

} // namespace Kestrun
