#include "screens/world/map/LevelRewardView.h"

#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/GrayableGraphic.h"

namespace Kestrun {

std::string LevelRewardView::GetChallengeDescription(LevelChallengeID id, int amount) {
    if (id < LevelChallengeID::Victory || id > LevelChallengeID::WinWithNoBuff)
        return {};
    // The texts are numbered like the challenges. Those that name no amount ignore it.
    return Translate(fmt::format("stage_challenge_{:02}", static_cast<int>(id) + 1), amount);
}

void LevelRewardView::SetReward(std::shared_ptr<const Reward> reward) {
    rewardView->SetReward(std::move(reward));
}

void LevelRewardView::SetXpReward(int amount) {
    rewardView->SetXpReward(amount);
}

void LevelRewardView::SetDescription(std::string text) {
    descriptionText->SetText(std::move(text));
}

void LevelRewardView::SetHiddenDescription() {
    SetDescription(Translate("stage_challenge_unknown"));
}

void LevelRewardView::SetNonClaimable() {
    SetUnknown();
    unknown->SetActive(false);
}

void LevelRewardView::SetUnknown() {
    starFill->SetActive(false);
    border->SetActive(true);
    tick->SetActive(false);
    rewardView->ShowAmount(true);
    SetGrayedOut(false);
}

void LevelRewardView::SetClaimed(bool value, bool forceGrayout) {
    claimed = value;
    starFill->SetActive(claimed);
    border->SetActive(claimed);
    tick->SetActive(claimed);
    unknown->SetActive(false);
    rewardView->ShowAmount(true);
    SetGrayedOut(!claimed || forceGrayout);
}

void LevelRewardView::SetGrayedOut(bool grayed) {
    for (GrayableGraphic* graphic : GetNode().GetAllInChildren<GrayableGraphic>(IncludeInactive::Yes))
        graphic->SetGrayedOut(grayed);
}

} // namespace Kestrun
