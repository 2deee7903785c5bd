/*
 * Shows the hero's card and dice, and offers the buttons of the turn only while they are of use.
 * OnStart ties them to the battle's events: the start of a roll or of a phase that is not the
 * player's puts them away, and the end of a roll brings them back. The finish button leads to
 * FinishPlayerTurn, at once or by way of a question.
 */
#include "battle_view/hud/GameplayHeroUI.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/phases/PlayerActionsPhase.h"
#include "battle_view/cards/GameplayHeroView.h"
#include "battle_view/dice/DieSlotViews.h"
#include "battle_view/spells/SpellsPanel.h"
#include "core/audio/AudioManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::Gameplay {

void GameplayHeroUI::OnStart() {
    HideSpellsBttn();
    // The battle's controller and its dice controller must exist by now, since neither is checked.
    HeroDiceController& dice = *GameplayController::Instance()->heroDiceController;
    lifetimeSubscriptions += dice.OnRollStarted.Subscribe([this] { PutAwayControls(); });
    lifetimeSubscriptions += dice.OnRollEnded.Subscribe([this] { OnPlayerRollEnded(); });
    // The last blow of an encounter ends the turn too. A button left standing would end the next one before its roll.
    lifetimeSubscriptions += GameplayCore::Instance()->OnPhaseStarted.Subscribe([this] {
        if (!GameplayCore::Instance()->IsPlayerPhase())
            PutAwayControls();
    });
    // This event belongs to the class and not to an object, so it outlives this screen. The
    // handler captures `this` and must end with it, which is what lifetimeSubscriptions is for.
    lifetimeSubscriptions += PlayerActionsPhase::OnPhaseEnd.Subscribe([this] { OnPlayerActionsPhaseEnd(); });
}

void GameplayHeroUI::PrepareHeroView(HeroEntity& hero) {
    heroView->AssignEntity(hero);
    Layout::Flush();
}

void GameplayHeroUI::CreateDieSlotViews(const GameplayDice& dice) {
    for (const auto& die : dice)
        dieSlotViewPrefab.Instantiate(*diceTray).AssignDie(*die);
    // The slots get their places here, and SetDieSlotPosition puts the dice on them, so the order
    // matters. The loop takes in the whole tray because new slots also push the older ones aside.
    Layout::Flush();
    for (auto* slot : diceTray->GetAllInChildren<HeroDieSlotView>())
        slot->SetDieSlotPosition();
}

void GameplayHeroUI::DisableSpells() {
    manaLabel->SetActive(false);
    HideSpellsBttn();
}

void GameplayHeroUI::DisableStamina() {
    heroView->HideStamina();
}

void GameplayHeroUI::HideSpellsBttn() {
    bttnShowSpells->SetActive(false);
}

void GameplayHeroUI::ShowSpellsBttn() {
    // Asked anew each time: the end of every roll comes through here and would otherwise bring
    // back the button that DisableSpells has hidden.
    bttnShowSpells->SetActive(!GameplayController::Instance()->SpellsDisabled());
}

void GameplayHeroUI::HideTurnButtons() {
    HideSpellsBttn();
    bttnFinishPlayerTurn->SetActive(false);
}

void GameplayHeroUI::PutAwayControls() {
    spellsPanel->DoHide();
    HideTurnButtons();
}

void GameplayHeroUI::OnPlayerRollEnded() {
    // A reroll may outlast its turn.
    if (!GameplayCore::Instance()->CanRollDice())
        return;
    bttnFinishPlayerTurn->SetActive(true);
    ShowSpellsBttn();
}

void GameplayHeroUI::OnPlayerActionsPhaseEnd() {
    // Only the panel goes here. The buttons go in FinishPlayerTurn, or when a phase begins that is
    // not the player's.
    spellsPanel->DoHide();
}

void GameplayHeroUI::BttnFinishPlayerTurnClick() {
    AudioManager::PlaySound(&GameSoundsSO::endTurn);
    const GameplayController& battle = *GameplayController::Instance();
    // A die left over and stamina below its maximum bring up the question. With no unused die,
    // full stamina or stamina switched off, there is nothing to gain and the turn ends at once.
    if (battle.StaminaDisabled() || !battle.heroDiceController->HasUnusedDie() || battle.Hero().HasMaxStamina()) {
        FinishPlayerTurn();
        return;
    }
    // The answer may come after this object has gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    WindowController::Instance()->Show_ConfirmationWindow(Translate("combat_end_turn_confirm"),
                                                          [self = Ref<GameplayHeroUI>(*this)] {
                                                              if (self)
                                                                  self->FinishPlayerTurn();
                                                          });
}

void GameplayHeroUI::FinishPlayerTurn() {
    // Comes before the phase ends, so that it cannot hide a button that the handlers of the next
    // phase have shown.
    HideTurnButtons();
    GameplayCore::Instance()->FinishPlayerPhase();
}

} // namespace Kestrun::Gameplay
