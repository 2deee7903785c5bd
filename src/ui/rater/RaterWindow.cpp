/*
 * Offers prizes for rating the game after a configured first win. TryToShowRater decides,
 * WindowController opens the window, and OnOpened reads the prizes from the remote configuration.
 * The rate button switches from the request to the claim step, and that step being active is the
 * sole record by which ClaimRewards pays when the window closes.
 */
#include "ui/rater/RaterWindow.h"

#include "content/assets/AssetsShop.h"
#include "content/remote/RemoteConfig.h"
#include "data/campaign/BattleManager.h"
#include "data/records/LevelData.h"
#include "engine/input/AddressOpener.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "shop/CurrencyUtils.h"
#include "shop/ShopManager.h"
#include "ui/rewards/ObjectReceiveAnimation.h"
#include "ui/windows/WindowController.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Kestrun {
namespace {

// The match is exact, so any other spelling gives None, which SetReward and ClaimRewards both
// skip.
CurrencyType CurrencyOf(std::string_view rewardType) {
    if (rewardType == "soft")
        return CurrencyType::Soft;
    if (rewardType == "hard")
        return CurrencyType::Hard;
    return rewardType == "key" ? CurrencyType::Key : CurrencyType::None;
}

// Without an animation instance nothing can be flying, so the answer is false and the window need
// not wait.
bool RewardsAreFlying() {
    const auto& flyIn = ObjectReceiveAnimation::Instance();
    return flyIn && flyIn->IsPlaying();
}

} // namespace

void RaterRewardBox::SetReward(std::string_view rewardType, int rewardAmount) {
    const CurrencyType currency = CurrencyOf(rewardType);
    if (currency == CurrencyType::None)
        return;
    const auto& art = AssetsShop::Instance();
    const bool key = currency == CurrencyType::Key;
    rewardImage->SetSprite(key ? art.keyBigIcon : art.GetCurrencyPackSprite(currency, 0));
    // The prompt names the chest key's picture, where prices name the currency's.
    const std::string icon = key ? "<sprite name=chest_key_icon_1>" : CurrencyUtils::GetCurrencyIconString(currency);
    amountText->SetText(icon + std::to_string(rewardAmount));
}

// The icons fly above every window, and would cross the prompt on their way.
void WindowController::Show_RaterWindow() {
    if (RewardsAreFlying())
        StartRoutine(OpenRaterOnceLanded());
    else
        Make(raterWindow).Init();
}

Routine WindowController::OpenRaterOnceLanded() {
    co_await WaitUntil([] { return !RewardsAreFlying(); });
    Make(raterWindow).Init();
}

// True means that the window was requested; it may still be waiting for the icons to land.
bool RaterWindow::TryToShowRater() {
    const auto& config = RemoteConfig::RaterConfig();
    if (!BattleManager::HasInstance() || !config.rater_enabled)
        return false;
    const auto& result = BattleManager::Instance()->LastGameResultData();
    // The null test stands first because the other two read the result.
    if (!result || !result->FirstWin() || result->CompletedLevel().UniqueID() != config.rater_stage_trigger)
        return false;
    WindowController::Instance()->Show_RaterWindow();
    return true;
}

void RaterWindow::Init() {
    // Resets the claim step before the window opens, so the rate button pressed in an earlier
    // showing does not count for this one.
    ShowRated(false);
    TryToOpenWindow();
}

void RaterWindow::BttnRateClick() {
    OpenAddress(RemoteConfig::RaterConfig().rater_url);
    ShowRated(true);
}

void RaterWindow::ShowRated(bool rated) {
    headerText->SetText(Translate(rated ? "rater_title_2" : "rater_title"));
    contentRateObject->SetActive(!rated);
    contentClaimObject->SetActive(rated);
}

void RaterWindow::InitializeRewards() {
    const auto types = StringExtensions::Split(RemoteConfig::RaterConfig().rater_rewards);
    const auto amounts = StringExtensions::Split(RemoteConfig::RaterConfig().rater_rewards_amount);
    // The shorter list sets the count. Types soft, hard, soft with amounts 100, 5, 50 give soft
    // 100 and hard 5. The prizes are kept after a closing, and the duplicate test also keeps a
    // second opening from adding them again.
    for (std::size_t i = 0; i < std::min(types.size(), amounts.size()); ++i) {
        // Of a type that is listed twice, the first counts.
        if (std::ranges::find(raterRewards, types[i], &Prize::type) == raterRewards.end())
            raterRewards.push_back({types[i], StringExtensions::ToInt(amounts[i])});
    }

    // Two prizes fill the first two of three boxes and hide the third.
    for (std::size_t i = 0; i < rewardBoxes.size(); ++i) {
        rewardBoxes[i]->SetActive(i < raterRewards.size());
        if (i < raterRewards.size())
            rewardBoxes[i]->SetReward(raterRewards[i].type, raterRewards[i].amount);
    }
}

void RaterWindow::ClaimRewards() const {
    if (!contentClaimObject->IsActiveSelf())
        return;
    for (const auto& [type, amount] : raterRewards) {
        if (const CurrencyType currency = CurrencyOf(type); currency != CurrencyType::None)
            ShopManager::Instance()->CreditBalance(currency, amount, CurrencySource::Generated);
    }
}

} // namespace Kestrun
