#include "app/LoadingScreenUI.h"

#include "core/SceneManagerHelper.h"
#include "engine/render/SpriteCache.h"
#include "engine/tween/Tween.h"

namespace Kestrun {

void LoadingScreenUI::OnEnable() {
    subscriptions +=
        SceneManagerHelper::OnBattleLoadProgress.Subscribe([this](float progress) { SetProgress(progress, false); });
}

void LoadingScreenUI::OnDisable() {
    Tween::KillAll(progressBarFill);
}

void LoadingScreenUI::ResetProgress() {
    progressBarFill->SetFillAmount(0.f);
    progressText->SetText("Loading 0%");
}

void LoadingScreenUI::SetProgress(float value, bool animate) {
    constexpr float FillSeconds = 0.5f;
    if (animate) {
        Tween::CompleteAll(progressBarFill);
        Tween::Fill(progressBarFill, Clamp01(value), FillSeconds).SetEase(Ease::Linear).OnUpdate([this] {
            ShowPercentage();
        });
    } else {
        progressBarFill->SetFillAmount(value);
        ShowPercentage();
    }
}

void LoadingScreenUI::Outlast(std::shared_ptr<SceneLoad> load) {
    GetNode().KeepAcrossScenes();
    layer->SetSortingOrder(outlastingSortingOrder);
    StartRoutine(LeaveOncePicturesAreMade(std::move(load)));
}

void LoadingScreenUI::ShowWordsOncePicturesAreMade() {
    title->SetAlpha(0.f);
    progressText->SetAlpha(0.f);
    StartRoutine(ShowWordsRoutine());
}

Routine LoadingScreenUI::ShowWordsRoutine() {
    // The pictures are asked for as they are first drawn, which is after the first wait. A slow device shows the
    // words on stand-ins rather than a blank screen for long.
    constexpr double PatienceSeconds = 0.5;
    co_await AwaitPictures(PatienceSeconds);
    title->SetAlpha(1.f);
    progressText->SetAlpha(1.f);
}

Routine LoadingScreenUI::LeaveOncePicturesAreMade(std::shared_ptr<SceneLoad> load) {
    // A slow device shows the scene with stand-ins rather than keep the player waiting.
    constexpr double PatienceSeconds = 1;
    co_await WaitUntil([load] { return load->isDone; });
    // By now the scene's first frame has asked for its pictures.
    co_await AwaitPictures(PatienceSeconds);
    GetNode().Destroy();
}

Routine LoadingScreenUI::AwaitPictures(double patienceSeconds) {
    const double giveUpAt = Time::Now() + patienceSeconds;
    co_await WaitUntil([giveUpAt] { return !SpriteCache::Shared().IsRasterising() || Time::Now() > giveUpAt; });
}

void LoadingScreenUI::ShowPercentage() {
    progressText->SetText(fmt::format("{}%", RoundToInt(progressBarFill->FillAmount() * 100.f)));
}

} // namespace Kestrun
