#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {
class Reward;
class SpecialOfferItemView;
} // namespace Kestrun

namespace Kestrun::UI::MainMenu::AdRewards {

class AdRewardTab;

/// The daily ladder of rewards for watching ads. Any step that is still to come can be looked at, but only the next
/// one claimed. It hides itself while rewarded ads are switched off.
class AdRewardPanel final : public Component {
public:
    static int ClaimedAds();

    void Refresh();
    void ActionSelect(int index);
    void ActionTryClaim();
    void ToggleAllButtonLock(bool shouldLock) const;
    /// Makes one more of the tabs that the ladder has rows for, and then of the tiles for the rewards of the row that
    /// it is to show, hidden and each with its reward, so that the panel's first refresh finds them made and filled;
    /// they wake where it would have made them. Returns whether it made one.
    bool MakePartAhead();

    Ref<Node> tabParent;
    Template<AdRewardTab> tabPrefab;
    Ref<Node> rewardParent;
    Template<SpecialOfferItemView> rewardPrefab;
    Ref<Node> claimButton;
    Ref<Text> timer;

private:
    void OnEnable() override;
    void OnUpdate() override { RefreshTimer(); }

    void RefreshTimer() const;
    /// The row selected, or the next to claim if that comes later, or the first once all are claimed.
    int RowToShow(int claimed, int rows) const;
    void RebuildTabs(int count);
    using Tiles = std::vector<Ref<SpecialOfferItemView>>;
    /// Takes the tiles made ahead first, from the back of `ahead`.
    void ShowSelectedRow(Tiles& ahead) const;
    void AddTile(const Reward& reward, Tiles& ahead) const;

    std::vector<Ref<AdRewardTab>> tabs;
    /// Made ahead and never shown yet.
    std::vector<Ref<AdRewardTab>> tabsAhead;
    Tiles tilesAhead;
    int selectedAd = 0;
};

} // namespace Kestrun::UI::MainMenu::AdRewards
