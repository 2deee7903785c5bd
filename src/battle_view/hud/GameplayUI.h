#pragma once

#include "battle/BattleFwd.h"
#include "core/Controller.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {
class GameplayTooltipPopup;
}

namespace Kestrun::Gameplay {

class GameplayInfoPopup;

/// The root of the battle screen: the encounter counter, the tooltip, the turn banner, the black screen that hides the
/// preparations, and the pause and glossary buttons.
class GameplayUI final : public Core::Controller<GameplayUI> {
public:
    /// Holds the two labels.
    Ref<Node> encounterPlate;
    Ref<Text> encounterLabel;
    Ref<Text> encounterNumber;
    Ref<GameplayTooltipPopup> tooltipPopup;
    Ref<GameplayInfoPopup> infoPopup;
    Ref<Image> blackScreen;
    Ref<Button> bttnExit;
    /// For the tutorials; inactive at first.
    Ref<Node> settingsBtnLock;

    /// Null hides the tooltip.
    void ShowDieDescription(GameplayDie* die);
    void ShowEntityDescription(GameplayEntity& entity);
    void ShowSpellDescription(const Spell& spell);

    void HideTooltipPopup();

    void ShowEncounterInfoPopup();
    void ShowPlayerTurnInfoPopup();
    void ShowEnemyTurnInfoPopup();
    void RefreshEncountersLabel();
    void HideBlackScreen();

    void BttnExitClick();
    void BttnGlossaryClick();

private:
    void OnAwake() override;
    void OnStart() override;
};

} // namespace Kestrun::Gameplay
