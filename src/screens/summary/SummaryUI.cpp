/*
 * Shows how a battle ended, then plays the experience it paid flying onto the dice that fought.
 * Open is the entry point: it stores the level and the result, activates the panel, fills the
 * texts and rewards, flushes the layout so positions are final, then starts the icon animations
 * and finally the ad and the offers. The buttons lead on to the next level, a retry or a rewarded
 * ad that doubles the experience. The stored result lasts until Close, while the level pointer
 * outlives it, and the dice are read afresh from the selected hero whenever they are needed.
 */
#include "screens/summary/SummaryUI.h"

#include "content/remote/RemoteConfig.h"
#include "core/GameEvents.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/heroes/Hero.h"
#include "data/records/LevelData.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/summary/SummaryDieView.h"
#include "screens/summary/SummaryRewardsView.h"
#include "screens/world/WorldScreen.h"
#include "screens/world/map/LevelRewardView.h"
#include "shop/ads/AdManager.h"
#include "shop/ads/ProjectAds.h"
#include "shop/offers/OfferTrigger.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/effects/Scatter.h"
#include "ui/windows/WindowController.h"
#include "utility/text/FormatHelper.h"

#include <algorithm>
#include <cmath>

namespace Kestrun {

namespace {

/// In the order of the result pictures.
enum class Outcome : std::size_t { Defeat, Victory, ChallengeMet };
// Indexed by Outcome, as are the sprites in starsEarnedSprites, so the enum, this table and the
// sprites must be reordered together. ShowOutcome adds "_desc" to a title's key for its
// description, so "level_defeat" also needs "level_defeat_desc".
constexpr std::array<std::string_view, 3> OutcomeTitles{"level_defeat", "level_victory_2", "level_victory_3"};

// Experience springs out of its tile, flies to a die, and makes that die's counter swell.
constexpr int ExpIconsPerDie = 4;
constexpr float ExpIconScale = 1.5f;
constexpr float SpringSeconds = 0.5f;
constexpr float FlightSeconds = 1.5f;
constexpr float ShrinkSeconds = 0.5f;
// An icon lands at 0.5 + 1.5 = 2.0 seconds. It starts shrinking at 1.5 and so vanishes exactly on
// landing. The counter starts to swell at 1.8, just before that, peaks at 2.1 and is back to
// normal size at 2.7.
constexpr float Arrival = SpringSeconds + FlightSeconds;
constexpr float SwellStart = 1.8f;
constexpr float SwellSeconds = 0.3f;
constexpr float SwellScale = 1.15f;
constexpr float SettleSeconds = 0.6f;
constexpr float AppearSeconds = 0.35f;

// A result that is not a loss must carry at least one challenge, because the first one decides
// between the two kinds of victory.
Outcome OutcomeOf(const GameResultData& result) {
    if (result.GameResult() == GameResult::Lose)
        return Outcome::Defeat;
    return result.CompletedChallenges().front() ? Outcome::ChallengeMet : Outcome::Victory;
}

// Reads the current selection, not the battle's result. With no hero selected the list is empty,
// which hides all the weapon tiles and credits nobody.
std::vector<Ref<Die>> DiceThatFought() {
    const Ref<Hero> hero = BattleManager::Instance()->SelectedHero();
    return hero ? hero->GetSelectedDice() : std::vector<Ref<Die>>{};
}

void CountTowardsNoAdsOffer() {
    AdManager::Instance()->TryNoAdsTrigger(NoAdsCounterType::Gameplay);
}

void TriggerOffers(GameResult result) {
    namespace Triggers = Shop::SpecialOffers::OfferTriggerIds;
    SpecialOffersManager& offers = *SpecialOffersManager::Instance();
    offers.TryTrigger(Triggers::Rotating);
    if (result != GameResult::Lose)
        return;

    auto dice = DiceThatFought();
    // Makes the three indexes below valid whatever the hero carries: two dice gain an empty third
    // reference, and a fourth die would be dropped.
    dice.resize(3);
    offers.TryTrigger(Triggers::Defeat, BattleManager::Instance()->SelectedHero(), dice[0], dice[1], dice[2]);
}

} // namespace

void SummaryUI::ShowAd(const std::function<void()>& onEnd) {
    // The count goes up even when no ad is due. With a frequency of 3, the calls that bring it to
    // 3, 6 and 9 try an ad. Zero turns interstitials off and must be tested first, since the
    // remainder would otherwise divide by zero.
    const int count = ++*gameplayCount;
    const int frequency = RemoteConfig::AdInterstitialDelay();
    if (frequency == 0 || count % frequency != 0) {
        if (onEnd)
            onEnd();
    } else if (!AdManager::Instance()->TryShowInterstitial(onEnd)) {
        CountTowardsNoAdsOffer();
    }
}

void SummaryUI::OnEnable() {
    // One handler serves all the events, since RefreshWeapons redraws the tiles of all the
    // selected dice and need not know which die changed.
    const auto refresh = [this] { RefreshWeapons(); };
    subscriptions += DieManager::DieSideUpgradeEvent.Subscribe(refresh);
    for (const auto& die : DieManager::Instance()->DieList())
        subscriptions += GameData::GetDieData(die->DieID()).Exp().OnChanged.Subscribe(refresh);
}

void SummaryUI::Open(const GameResultData& result) {
    levelContent = ContentWorld::Instance().GetLevel(result.CompletedLevel().UniqueID());
    // Leaves before anything is shown or stored, so an unknown level does not activate the panel
    // with an earlier battle's texts.
    if (!levelContent) {
        Log::Error("There is no level {} to sum up", result.CompletedLevel().UniqueID());
        return;
    }

    gameResultData = result;
    SetActive(true);
    StartRoutine(AppearRoutine());
    ShowOutcome(result);
    // The rewards fly from where their tiles end up.
    Layout::Flush();
    levelDetailsRewardsView->SetLevelRewards(*levelContent, result);
    GameEvents::OnSummaryOpened.Raise();

    costGroup->SetActive(RemoteConfig::EnergyOn());
    costLabel->SetText(Utility::Core::FormatHelper::Grouped(levelContent->energyCost));
    // Decides which tiles are active, so it has to come before the animations, which skip inactive
    // ones.
    ShowWeapons(result.GainedExp());
    if (result.GainedExp() > 0)
        SpawnExpAnimations(result.GainedExp());

    // A battle counts once towards the offer on either path: through this callback when no ad is
    // due or after one was shown, and inside ShowAd itself when a due ad could not be shown.
    ShowAd(CountTowardsNoAdsOffer);
    TriggerOffers(result.GameResult());
}

Routine SummaryUI::AppearRoutine() {
    // Both are set before the first wait, and touch comes back only after the second, so a finger
    // still down at the end of the fade keeps the panel locked.
    appearance->SetInteractable(false);
    appearance->SetAlpha(0.f);
    co_await Tween::Fade(appearance, 1.f, AppearSeconds).SetEase(Ease::OutCubic);
    // Taps that a slow scene load gathered arrive one a frame; none of them was aimed at this panel.
    co_await WaitUntil([] { return Input::IsIdle(); });
    appearance->SetInteractable(true);
}

void SummaryUI::ShowOutcome(const GameResultData& result) {
    const auto outcome = static_cast<std::size_t>(OutcomeOf(result));
    levelValueText->SetText(std::to_string(levelContent->worldLevel));
    background->SetSprite(starsEarnedSprites[outcome]);
    labelText->SetText(Translate(OutcomeTitles[outcome]));
    labelDescription->SetText(Translate(fmt::format("{}_desc", OutcomeTitles[outcome])));

    const bool won = result.GameResult() == GameResult::Win;
    yellowRibbon->SetActive(won);
    redRibbon->SetActive(!won);
    // On a world whose last level is 10, winning level 9 offers the next one and winning level 10
    // does not.
    nextButton->SetActive(won &&
                          levelContent->worldLevel < ContentWorld::Instance().GetLastWorldLevel(levelContent->worldID));
    expButton->SetActive(won && RemoteConfig::AdsRewardedEnabled());
}

// Deactivates first, so listeners to OnClose already find IsActive false. Dropping the result
// makes a later TryDoubleExp do nothing, but levelContent stays, because OpenNextLevel reads it
// after closing.
void SummaryUI::Close() {
    SetActive(false);
    gameResultData.reset();
    OnClose.Raise();
}

std::array<Ref<LevelRewardView>, 3> SummaryUI::RewardViews() const {
    return levelDetailsRewardsView->AllRewardViews();
}

void SummaryUI::ToggleButtonsLock(bool shouldLock) {
    for (const auto& button : {nextButton, retryButton, expButton})
        button->SetInteractable(!shouldLock);
    for (const auto& weapon : weapons)
        weapon->tile->ToggleButtonLock(shouldLock);
}

void SummaryUI::ShowWeapons(int gainedExp) {
    const auto dice = DiceThatFought();
    // With three tiles and two dice, the first two tiles show and the third is hidden. Dice beyond
    // the last tile are not shown.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        weapons[i]->SetActive(i < dice.size());
        if (i < dice.size())
            weapons[i]->Show(*dice[i], gainedExp);
    }
}

void SummaryUI::RefreshWeapons() {
    // The tiles that opening showed stay the ones that show.
    const auto dice = DiceThatFought();
    // Stops at the shorter of the two lists, because the selection may have changed since the
    // tiles were laid out.
    for (std::size_t i = 0; i < std::min(dice.size(), weapons.size()); ++i)
        weapons[i]->Show(*dice[i]);
}

void SummaryUI::OpenNextLevel() {
    Close();
    WorldScreen::Instance()->OpenLevelSelection(levelContent->worldLevel + 1);
}

void SummaryUI::Retry() {
    // Without the energy, the summary stays open beneath the warning and the music plays on.
    if (!BattleManager::Instance()->CanStartBattle()) {
        WindowController::Instance()->ShowNoEnergyWindow();
        return;
    }
    AudioManager::Instance()->Pause(GameSoundsSO::Instance().menuTrack);
    BattleManager::Instance()->StartBattle();
}

void SummaryUI::TryDoubleExp() {
    if (!gameResultData)
        return;

    // The ad may outlast the summary, and has been watched all the same.
    const auto doubleExp = [summary = Ref<SummaryUI>(*this), dice = DiceThatFought(),
                            exp = gameResultData->GainedExp()] {
        // Works on the dice and the amount copied when the ad was requested, so neither a closed
        // summary nor a new hero selection changes who is paid.
        for (const auto& die : dice)
            die->CreditExp(exp);
        // Saved before the panel is touched, so the payment is kept even if there is no summary
        // left to animate.
        GameData::Save();
        if (summary && summary->IsActive())
            summary->ShowDoubledExp(exp);
    };
    AdManager::Instance()->TryShowRewarded(ProjectAds::DoubleWin(), doubleExp);
}

void SummaryUI::ShowDoubledExp(int gainedExp) {
    // Takes the button away so the same result is not doubled again from it. If 50 was gained, the
    // reward tile now reads 100, while the icons bring the dice only the additional 50.
    expButton->SetInteractable(false);
    expButton->SetActive(false);
    levelDetailsRewardsView->OverrideXpGained(2 * gainedExp);
    SpawnExpAnimations(gainedExp);
}

void SummaryUI::ActionOpenDie(int index) {
    // An index outside the tiles throws, and so does a negative one, which the cast turns into a
    // huge number. The tile must be showing a die.
    WindowController::Instance()->ShowDieInfoUi(*weapons.at(static_cast<std::size_t>(index))->tile->ShownDie(), false);
}

void SummaryUI::SpawnExpAnimations(int gainedExp) {
    // The flights start and end at world positions, which are right only once pending layout
    // changes have been applied.
    Layout::Flush();
    for (const auto& weapon : weapons) {
        if (weapon->GetNode().IsActiveSelf())
            SpawnExpAnimation(*weapon, gainedExp);
    }
}

void SummaryUI::SpawnExpAnimation(SummaryDieView& weapon, int gainedExp) {
    // Both ends are measured once, so icons already in flight do not follow a tile that moves
    // later.
    const Vec2 start = levelDetailsRewardsView->xpRewardView->rewardView->GetNode().WorldRect().Centre();
    const Vec2 end = weapon.expGroup->WorldRect().Centre();
    const Sequence sequence(GetNode());

    for (int i = 0; i < ExpIconsPerDie; ++i) {
        Node& icon = expPrefab.Instantiate(GetNode());
        icon.SetPosition(start);
        icon.SetScale(0.f);
        // All the icons share one timeline and leave together. The random scatter is what spreads
        // them apart before they converge on the die.
        sequence.Insert(0.f, Tween::Scale(icon, ExpIconScale, SpringSeconds))
            .Insert(0.f, Tween::Move(icon, start + Scatter(expSpread), SpringSeconds))
            .Insert(SpringSeconds, Tween::Move(icon, end, FlightSeconds))
            .Insert(Arrival - ShrinkSeconds, Tween::Scale(icon, 0.f, ShrinkSeconds))
            .InsertCallback(Arrival, [&icon] { icon.Destroy(); });
    }
    // Inserted once per die, outside the loop, so four landing icons cause one swell and one count
    // of the full amount.
    sequence.Insert(SwellStart, Tween::Scale(weapon.expGroup, SwellScale, SwellSeconds))
        .InsertCallback(Arrival, [&weapon, gainedExp] { weapon.CountUp(gainedExp); })
        .Insert(SwellStart + SwellSeconds, Tween::Scale(weapon.expGroup, 1.f, SettleSeconds));
}

} // namespace Kestrun
