/*
 * Connects the battle's events and the screen's buttons to the popups and windows that answer
 * them. Selecting, holding or dragging a hero's die shows its description, and requests for the
 * tooltip or the turn banner are passed on to the two popups. The screen starts out black and
 * stays so until HideBlackScreen is called, which leaves time to prepare the battle behind it.
 */
#include "battle_view/hud/GameplayUI.h"

#include "battle/GameplayController.h"
#include "battle_view/dialogues/DialogueManager.h"
#include "battle_view/hud/GameplayInfoPopup.h"
#include "battle_view/tooltips/GameplayTooltipPopup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <fmt/format.h>

namespace Kestrun::Gameplay {

void GameplayUI::OnAwake() {
    // Both calls are needed, since HideBlackScreen leaves the image inactive as well as
    // transparent.
    blackScreen->SetActive(true);
    blackScreen->SetColor(Color::Black());
}

void GameplayUI::OnStart() {
    GameplayController& battle = *GameplayController::Instance();
    // The drag and hold events give a reference, while ShowDieDescription takes a pointer so that
    // a selection event can pass null. This lambda bridges the two.
    const auto describe = [this](GameplayDie& die) { ShowDieDescription(&die); };
    lifetimeSubscriptions +=
        battle.OnChangedSelectedHeroDie.Subscribe([this](GameplayDie* die) { ShowDieDescription(die); });
    lifetimeSubscriptions += battle.OnDieDragStarted.Subscribe(describe);
    lifetimeSubscriptions += battle.OnDieHeld.Subscribe(describe);
    // The tooltip goes whichever die was let go, even if one is still selected.
    lifetimeSubscriptions += battle.OnDieDragEnded.Subscribe([this](GameplayDie&) { HideTooltipPopup(); });
}

void GameplayUI::ShowDieDescription(GameplayDie* die) {
    if (die)
        tooltipPopup->ShowDieDescription(*die);
    else
        HideTooltipPopup();
}

void GameplayUI::ShowEntityDescription(GameplayEntity& entity) {
    tooltipPopup->ShowEntityDescription(entity);
}

void GameplayUI::ShowSpellDescription(const Spell& spell) {
    tooltipPopup->ShowSpellDescription(spell);
}

void GameplayUI::HideTooltipPopup() {
    tooltipPopup->DoHidePanel();
}

void GameplayUI::ShowEncounterInfoPopup() {
    infoPopup->ShowEncounterInfo();
}

void GameplayUI::ShowPlayerTurnInfoPopup() {
    infoPopup->ShowPlayerTurnInfo();
}

void GameplayUI::ShowEnemyTurnInfoPopup() {
    infoPopup->ShowEnemyTurnInfo();
}

void GameplayUI::RefreshEncountersLabel() {
    const GameplayController& battle = *GameplayController::Instance();
    // The counter stands in the scene, and only a level of one encounter takes it away.
    if (battle.EncountersCount() < 2) {
        encounterPlate->SetActive(false);
        return;
    }
    // The word and the figures are separate labels, so the translation has no place for a number.
    // In the second of five encounters they read "2 / 5"; levelEncounter is written as it is, with
    // no 1 added.
    encounterLabel->SetText(Translate("map_encounter_no_param"));
    encounterNumber->SetText(
        fmt::format("{} / {}", battle.CurrentEncounter()->levelEncounter, battle.EncountersCount()));
}

void GameplayUI::HideBlackScreen() {
    const float seconds = DialogueManager::Instance()->CanShowDialogue(DialogueTrigger::battle_start) ? 0.5f : 0.75f;
    // The fade alone would leave a transparent but active image lying over the battle, so it is
    // switched off at the end.
    Tween::Fade(blackScreen, 0.f, seconds).SetEase(Ease::Linear).OnComplete([this] { blackScreen->SetActive(false); });
}

void GameplayUI::BttnExitClick() {
    // The back key presses this button too. While a window is open the press does nothing, so the
    // settings do not open on top of it.
    if (!WindowManager::Instance()->IsWindowActive())
        WindowController::Instance()->ShowGameplaySettingsWindow();
}

void GameplayUI::BttnGlossaryClick() {
    WindowController::Instance()->Show_GlossaryWindow();
}

} // namespace Kestrun::Gameplay
