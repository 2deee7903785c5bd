#include "battle_view/hud/GameplayUI.h"

#include "battle/GameplayController.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"

#include <fmt/format.h>

namespace Kestrun::Gameplay {

void GameplayUI::OnAwake() {
    blackScreen->SetActive(true);
    blackScreen->SetColor(Color::Black());
}

void GameplayUI::OnStart() {
    GameplayController& battle = *GameplayController::Instance();
    const auto describe = [this](GameplayDie& die) { ShowDieDescription(&die); };
    lifetimeSubscriptions +=
        battle.OnChangedSelectedHeroDie.Subscribe([this](GameplayDie* die) { ShowDieDescription(die); });
    lifetimeSubscriptions += battle.OnDieDragStarted.Subscribe(describe);
    lifetimeSubscriptions += battle.OnDieHeld.Subscribe(describe);
    lifetimeSubscriptions += battle.OnDieDragEnded.Subscribe([this](GameplayDie&) { ShowDieDescription(nullptr); });
}

void GameplayUI::ShowDieDescription(GameplayDie*) {}

void GameplayUI::RefreshEncountersLabel() {
    const GameplayController& battle = *GameplayController::Instance();
    encounterPlate->SetActive(battle.EncountersCount() > 1);
    encounterLabel->SetText(Translate("map_encounter_no_param"));
    encounterNumber->SetText(
        fmt::format("{} / {}", battle.CurrentEncounter()->levelEncounter, battle.EncountersCount()));
}

void GameplayUI::HideBlackScreen() {
    constexpr float Seconds = 0.75f;
    Tween::Fade(blackScreen, 0.f, Seconds).SetEase(Ease::Linear).OnComplete([this] { blackScreen->SetActive(false); });
}

void GameplayUI::BttnExitClick() {}

void GameplayUI::BttnGlossaryClick() {
    WindowController::Instance()->Show_GlossaryWindow();
}

} // namespace Kestrun::Gameplay
