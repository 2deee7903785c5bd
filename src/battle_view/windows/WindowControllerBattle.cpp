/*
 * Holds the part of the window controller that serves the battle. The methods that show a window
 * obtain it through Make and pass their arguments on to its Init, which fills it and asks to open
 * it.
 */
#include "battle_view/dialogues/DialogueWindow.h"
#include "battle_view/windows/DieWallWindow.h"
#include "battle_view/windows/DieWallsPopup.h"
#include "battle_view/windows/EntityInfoWindow.h"
#include "battle_view/windows/GameplaySettingsWindow.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void WindowController::ShowEntityInfo(HeroEntity& hero) {
    Make(entityInfoPopup).Init(hero);
}

void WindowController::ShowEntityInfo(EnemyEntity& selected, const std::vector<Ref<EnemyEntity>>& enemies) {
    Make(entityInfoPopup).Init(enemies, selected);
}

void WindowController::ShowEntityInfo(const ContentHeroes::ParsedHero& hero) {
    Make(entityInfoPopup).Init(hero);
}

void WindowController::ShowDieWallsInfo(Die& die) {
    Make(dieWallsPopup).Init(die);
}

void WindowController::ShowDieWallsInfo(GameplayDie& selected, const GameplayDice& dice) {
    // Ignores the request while the pause window is the active one. The overload for an owned die
    // has no such condition.
    if (!IsGameplaySettingsWindowOpened())
        Make(dieWallsPopup).Init(dice, selected);
}

void WindowController::OpenDieWallWindow(const ContentDice::ParsedDieSide& side, DieType dieType, std::string title) {
    Make(dieWallWindow).Init(side, dieType, std::move(title));
}

void WindowController::ShowGameplaySettingsWindow() {
    Make(gameplaySettingsWindow).Init();
}

bool WindowController::IsGameplaySettingsWindowOpened() const {
    // Looks at the current active window alone, so a pause window beneath another one doesn't
    // count. With no active window the cast gives null and the answer is false.
    return dynamic_cast<GameplaySettingsWindow*>(WindowManager::Instance()->CurrentActiveWindow()) != nullptr;
}

DialogueWindow& WindowController::ShowDialoguePopup(const ContentWorld::ParsedDialogue& dialogue) {
    DialogueWindow& window = Make(dialogueWindow);
    window.Init(dialogue);
    // Handed back so that the caller can go on working with the dialogue it has just started.
    return window;
}

} // namespace Kestrun
