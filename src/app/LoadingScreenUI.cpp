#include "app/LoadingScreenUI.h"

#include "core/SceneManagerHelper.h"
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

void LoadingScreenUI::ShowPercentage() {
    progressText->SetText(fmt::format("{}%", RoundToInt(progressBarFill->FillAmount() * 100.f)));
}

} // namespace Kestrun
