#pragma once

#include "ui/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// Shows one of the rewards for a rating.
class RaterRewardBox final : public Component {
public:
    /// For a type other than "soft", "hard" and "key" it stays as it is.
    void SetReward(std::string_view rewardType, int rewardAmount);

    Ref<Image> rewardImage;
    Ref<Text> amountText;
};

/// Asks for a rating in the store. Once the rate button was pressed, closing it in any way pays the rewards.
class RaterWindow final : public Window {
public:
    RaterWindow() : Window(WindowPriority::Rater, PopupSounds) {}

    /// Opens it if the last battle was the first win of the configured level.
    static bool TryToShowRater();

    void Init();
    void BttnRateClick();
    void BttnCloseClick() { CloseWindow(); }
    void BttnClaimClick() { CloseWindow(); }

    Ref<Text> headerText;
    Ref<Node> contentRateObject;
    Ref<Node> contentClaimObject;
    std::vector<Ref<RaterRewardBox>> rewardBoxes;

private:
    struct Prize {
        std::string type;
        int amount = 0;
    };

    void OnOpened() override { InitializeRewards(); }
    void OnClosed() override { ClaimRewards(); }
    void InitializeRewards();
    void ClaimRewards() const;
    void ShowRated(bool rated);

    std::vector<Prize> raterRewards;
};

} // namespace Kestrun
