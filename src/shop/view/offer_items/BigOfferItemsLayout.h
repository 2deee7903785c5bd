#pragma once

#include "data/rewards/Reward.h"
#include "utility/Prelude.h"

#include <array>
#include <vector>

namespace Kestrun {

class RewardView;

/// Shows rewards on a grid of three rows of four small tiles. As far as there is room, the first one or two get a big
/// tile, which covers four small ones of the upper two rows.
class BigOfferItemsLayout final : public Component {
public:
    void ShowRewards(const RewardList& rewards) const;
    /// The visible tiles, small ones first.
    std::vector<Ref<RewardView>> ActiveViews() const;

    /// A hidden tile keeps its place in the grid.
    static void SetViewVisible(const RewardView& view, bool visible);
    static bool IsViewVisible(const RewardView& view);

    /// Row by row.
    std::array<Ref<RewardView>, 12> smallViews;
    /// The left one first.
    std::array<Ref<RewardView>, 2> bigViews;

private:
    std::vector<Ref<RewardView>> AllViews() const;
};

} // namespace Kestrun
