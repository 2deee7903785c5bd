/*
 * Writes the banner's text and runs its short life: it fades in while the cloth unfurls, waits for
 * a delayed call, fades out and switches itself off.
 */
#include "battle_view/hud/GameplayInfoPopup.h"

#include "battle/GameplayController.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

#include <fmt/format.h>

namespace Kestrun::Gameplay {

namespace {

constexpr int WordingCount = 5;
constexpr float FadeInSeconds = 0.2f;
constexpr float ShownSeconds = 1.5f;
constexpr float FadeOutSeconds = 0.3f;
constexpr Vec2 FurledScale(0.6f, 1.f);

} // namespace

void GameplayInfoPopup::ShowEncounterInfo() {
    infoText->SetText(fmt::format("Encounter {}", GameplayController::Instance()->CurrentEncounter()->levelEncounter));
}

void GameplayInfoPopup::ShowTurnInfo(std::string_view idPrefix, const Sprite& clothSprite) {
    // The bound is one past the last wording, so the ids run from 1 to 5, as in
    // combat_player_turn_03.
    infoText->SetText(Translate(fmt::format("{}{}", idPrefix, Random::Range(1, WordingCount + 1))));
    cloth->SetSprite(clothSprite);
    ShowInfoBox();
}

void GameplayInfoPopup::ShowInfoBox() {
    // A banner may still be up. Its pending call would hide the new one too early, and the end of
    // its fade-out would switch the new one off, so both are dropped first.
    CancelAllCalls();
    Tween::KillAll(infoBoxCanvas);
    SetActive(true);
    infoBoxCanvas->SetAlpha(0.f);
    Tween::Fade(infoBoxCanvas, 1.f, FadeInSeconds).SetEase(Ease::Linear);
    cloth->GetNode().SetScale(FurledScale);
    Tween::Scale(cloth->GetNode(), 1.f, FadeInSeconds).SetEase(Ease::OutBack);
    // Counted from the start of the fade-in: the banner stands in full for 1.3 seconds and is gone
    // after 1.8.
    CallLater(ShownSeconds, [this] { HideInfoBox(); });
}

void GameplayInfoPopup::HideInfoBox() {
    Tween::Fade(infoBoxCanvas, 0.f, FadeOutSeconds).SetEase(Ease::Linear).OnComplete([this] { SetActive(false); });
}

} // namespace Kestrun::Gameplay
