#pragma once

#include "content/ContentWorld.h"
#include "data/campaign/GameResultData.h"
#include "utility/Prelude.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class LevelRewardView;
class SummaryDieView;
class SummaryRewardsView;

/// Tells how the last battle ended and what it paid, and leads on to the next one. The rewards have been granted
/// already; only doubling the experience changes anything.
class SummaryUI final : public Component {
public:
    /// Counts a finished or abandoned battle, and tries an interstitial after every so many. `onEnd` follows the ad, or
    /// runs at once if none is due. It does not run if one is due and cannot be shown.
    static void ShowAd(const std::function<void()>& onEnd = {});

    void Open(const GameResultData& result);
    void Close();
    bool IsActive() const { return GetNode().IsActiveSelf(); }
    std::array<Ref<LevelRewardView>, 3> RewardViews() const;

    /// Locks all but the back button.
    void ToggleButtonsLock(bool shouldLock);
    void RefreshWeapons();

    void OpenNextLevel();
    void Retry();
    void TryDoubleExp();
    void ActionOpenDie(int index);

    Event<> OnClose;

    /// Holds the whole panel, which takes no touch until it has faded in and the finger that ended the battle has
    /// let go, so that taps made during the final blow do not lead on unasked.
    Ref<CanvasGroup> appearance;
    Ref<Text> levelValueText;
    Ref<Text> labelText;
    Ref<Text> labelDescription;
    Ref<SummaryRewardsView> levelDetailsRewardsView;
    Ref<Button> expButton;
    Ref<Button> nextButton;
    Ref<Button> retryButton;
    Ref<Button> backButton;
    Ref<Node> yellowRibbon;
    Ref<Node> redRibbon;
    Ref<Image> background;
    /// For a defeat, a win, and a win that met the challenge.
    std::array<Sprite, 3> starsEarnedSprites;
    Ref<Node> costGroup;
    Ref<Text> costLabel;
    /// One for each die that can fight.
    std::vector<Ref<SummaryDieView>> weapons;
    /// A flying experience icon, and how far from its tile it may spring.
    Template<Node> expPrefab;
    float expSpread = 0.f;

private:
    void OnEnable() override;

    Routine AppearRoutine();
    void ShowOutcome(const GameResultData& result);
    void ShowWeapons(int gainedExp);
    void ShowDoubledExp(int gainedExp);
    void SpawnExpAnimations(int gainedExp);
    void SpawnExpAnimation(SummaryDieView& weapon, int gainedExp);

    static inline AppWide<int> gameplayCount;

    const ContentWorld::ParsedLevel* levelContent = nullptr;
    std::optional<GameResultData> gameResultData;
};

} // namespace Kestrun
