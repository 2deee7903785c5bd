#pragma once

#include "utility/Prelude.h"

#include <string_view>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Kestrun::Gameplay {

/// The banner that announces whose turn it is.
class GameplayInfoPopup final : public Component {
public:
    Ref<Text> infoText;
    Ref<CanvasGroup> infoBoxCanvas;
    Ref<Image> cloth;
    Sprite playerCloth;
    Sprite enemyCloth;

    /// Only writes the text: the banner is not shown for an encounter.
    void ShowEncounterInfo();
    void ShowPlayerTurnInfo() { ShowTurnInfo("combat_player_turn_0", playerCloth); }
    void ShowEnemyTurnInfo() { ShowTurnInfo("combat_enemy_turn_0", enemyCloth); }

    /// Takes the place of a banner that is still up.
    void ShowInfoBox();
    void HideInfoBox();

private:
    void ShowTurnInfo(std::string_view idPrefix, const Sprite& clothSprite);
};

} // namespace Kestrun::Gameplay
