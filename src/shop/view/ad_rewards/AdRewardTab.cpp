/*
 * Draws one step of the reward ladder and passes a tap on it to the panel. Init must run first, as
 * it stores the panel and the zero-based row that the other methods use.
 */
#include "shop/view/ad_rewards/AdRewardTab.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"

namespace Kestrun::UI::MainMenu::AdRewards {

void AdRewardTab::Init(AdRewardPanel& panel, int row) {
    parent = panel;
    index = row;
    label->SetText(std::to_string(row + 1));
}

void AdRewardTab::Refresh(int claimedAds, int selectedAd) const {
    // With claimedAds at 2, rows 0 and 1 are claimed and row 2 is the next one.
    const bool claimed = index < claimedAds;
    const Sprite& open = index == selectedAd ? selectedSprite : regularSprite;
    background->SetSprite(claimed ? claimedSprite : open);
    tick->SetActive(claimed);
    label->SetActive(!claimed);
    button->SetInteractable(!claimed);
}

void AdRewardTab::ActionSelect() const {
    parent->ActionSelect(index);
}

void AdRewardTab::ToggleButtonLock(bool shouldLock) const {
    button->SetInteractable(!shouldLock);
}

} // namespace Kestrun::UI::MainMenu::AdRewards
