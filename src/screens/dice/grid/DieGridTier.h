#pragma once

#include "screens/dice/grid/DieGridSide.h"

#include <array>
#include <string>

namespace Kestrun {

/// One tier's row of the upgrade grid. A tier changes only some faces, so most of its cells are empty.
class DieGridTier final : public Component {
public:
    void Init(Die& shownDie, int tier);
    void RefreshTierInfo();
    void PrepareTierSides();
    /// Joins each cell to the one under it.
    void Link(const DieGridTier& below);
    void Clear();
    void SetShowDetailsAction(const DieGridSide::ShowDetails& action);
    /// Copies of the lock's pictures stand in for the real ones, which are hidden by now, and leave after the delay.
    void AnimateTierUpgrade(int delayMilliseconds);

    /// "LV. 2": how the row names its tier.
    static std::string TierLabel(int tier) { return fmt::format("LV. {}", tier); }

    /// Index 0 is face I.
    DieGridSide& GetDieSideView(int index) const { return *dieSideViews.at(static_cast<std::size_t>(index)); }

    std::array<Ref<DieGridSide>, Die::FaceCount> dieSideViews;
    Ref<Text> tierLabel;
    /// Marks the next tier to forge.
    Ref<Image> lockIcon;
    /// Over the cells and over the label of a tier that is not forged yet.
    Ref<Image> lockedBg;
    Ref<Image> lockedTierBg;

private:
    Ref<Die> die;
    int dieTier = 0;
};

} // namespace Kestrun
