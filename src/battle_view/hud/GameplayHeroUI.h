#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {
class SpellsPanel;
}

namespace Kestrun::Gameplay {

class GameplayHeroView;
class HeroDieSlotView;

/// The hero's half of the screen: its card, the tray of its dice, and the buttons of its turn.
class GameplayHeroUI final : public Core::Controller<GameplayHeroUI> {
public:
    Ref<GameplayHeroView> heroView;
    Ref<Node> diceTray;
    Template<HeroDieSlotView> dieSlotViewPrefab;
    Ref<Node> rerollArea;
    Ref<SpellsPanel> spellsPanel;
    Ref<Node> manaLabel;
    Ref<Button> bttnShowSpells;
    Ref<Button> bttnFinishPlayerTurn;

    // For the tutorials; inactive at first.
    Ref<Node> bottomPanelLock;
    Ref<Node> spellLock;
    Ref<Node> nextTurnLock;

    /// Positions on the screen are final when these return.
    void PrepareHeroView(HeroEntity& hero);
    void CreateDieSlotViews(const GameplayDice& dice);

    void DisableSpells();
    void DisableStamina();
    /// Asks first when a die could still be sacrificed for stamina.
    void BttnFinishPlayerTurnClick();

private:
    void OnStart() override;

    void HideSpellsBttn();
    void ShowSpellsBttn();
    void HideTurnButtons();
    void PutAwayControls();
    void OnPlayerRollEnded();
    void OnPlayerActionsPhaseEnd();
    void FinishPlayerTurn();
};

} // namespace Kestrun::Gameplay
