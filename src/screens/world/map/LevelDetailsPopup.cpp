/*
 * Fills the popup that describes the selected level: its number, encounters, story, price and
 * rewards. Show reads the level from the battle manager, and the rewards view then sets both
 * rewards before marking them by the player's progress.
 */
#include "screens/world/map/LevelDetailsPopup.h"

#include "content/remote/RemoteConfig.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "data/rewards/Reward.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/world/map/LevelRewardView.h"
#include "utility/text/FormatHelper.h"

namespace Kestrun {

void LevelDetailsRewardsView::SetLevelRewardsNonClaimable(const ContentWorld::ParsedLevel& level) {
    const LevelData& progress = *BattleManager::Instance()->GetLevelData(level);
    // Rewards and descriptions go in first, and the marks for claimed or unknown are laid over
    // them.
    SetRewardElements(level);
    // Before the first win both rewards are unknown. After it the first is claimed, and the
    // challenge is revealed with its star lit only if it was met.
    if (progress.IsCompleted()) {
        firstRewardView->SetClaimed(true, true);
        challengeRewardView->SetNonClaimable();
    } else {
        firstRewardView->SetUnknown();
        challengeRewardView->SetUnknown();
    }
    challengeRewardView->EnableStars(progress.ChallengeDatas().front().IsCompleted());
}

void LevelDetailsRewardsView::SetRewardElements(const ContentWorld::ParsedLevel& level) {
    firstRewardView->SetReward(Reward::FirstWinReward(level));
    firstRewardView->SetDescription(LevelChallengeID::Victory, 0);

    challengeRewardView->SetReward(Reward::ChallengeReward(level));
    if (BattleManager::Instance()->GetLevelData(level)->IsCompleted())
        challengeRewardView->SetDescription(level.challengeID, level.challengeValue);
    else
        challengeRewardView->SetHiddenDescription();
}

void LevelDetailsPopup::Show() {
    const auto* level = BattleManager::Instance()->SelectedLevel();
    // Checked before activating, so a missing selection leaves the popup as it was.
    if (!level) {
        Log::Error("There is no selected level to describe");
        return;
    }

    SetActive(true);
    levelValueText->SetText(std::to_string(level->worldLevel));
    encountersLabelText->SetText(Translate("map_encounters", level->NumberOfEncounters()));
    levelDetailsRewardsView->SetLevelRewardsNonClaimable(*level);
    AudioManager::PlaySound(&GameSoundsSO::menuPopup);

    const bool hasStory = !level->storyTranslationID.empty();
    // Switched both ways, because the popup is reused and the previous level may have had no
    // story.
    descriptionLabelText->SetActive(hasStory);
    if (hasStory)
        descriptionLabelText->SetText(Translate(level->storyTranslationID));

    costGroup->SetActive(RemoteConfig::EnergyOn());
    costLabel->SetText(Utility::Core::FormatHelper::Grouped(level->energyCost));
}

} // namespace Kestrun
