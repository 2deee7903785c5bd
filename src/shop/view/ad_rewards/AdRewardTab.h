#pragma once

#include "utility/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun::UI::MainMenu::AdRewards {

class AdRewardPanel;

/// One step of the daily ladder: its number, or a tick once it is claimed.
class AdRewardTab final : public Component {
public:
    void Init(AdRewardPanel& panel, int row);
    void Refresh(int claimedAds, int selectedAd) const;
    void ActionSelect() const;
    void ToggleButtonLock(bool shouldLock) const;

    Ref<Button> button;
    Ref<Text> label;
    Ref<Node> tick;
    Ref<Image> background;
    Sprite selectedSprite;
    Sprite claimedSprite;
    Sprite regularSprite;

private:
    Ref<AdRewardPanel> parent;
    int index = 0;
};

} // namespace Kestrun::UI::MainMenu::AdRewards
