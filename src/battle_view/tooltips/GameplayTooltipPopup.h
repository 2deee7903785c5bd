#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun {

class DieSideTooltipContent;
class EntityTooltipContent;
class SpellTooltipContent;

/// The panel that slides down from the top of the battle screen to explain what the player is touching.
class GameplayTooltipPopup final : public Component {
public:
    /// Of its rolled side.
    void ShowDieDescription(GameplayDie& die);
    void ShowEntityDescription(GameplayEntity& entity);
    void ShowSpellDescription(const Spell& spell);

    /// Each does nothing when the panel is there, or on its way there, already.
    void DoShowPanel();
    void DoHidePanel();

    Event<GameplayDie&> OnDieSideTooltipShown;

    Ref<EntityTooltipContent> entityContent;
    Ref<DieSideTooltipContent> dieSideContent;
    Ref<SpellTooltipContent> spellContent;
    /// How far above its place the hidden panel waits.
    float hideYOffset = 350.f;

private:
    void OnCreate() override;
    void ShowContent(Component& content);

    float originYOffset = 0.f;
    bool shown = false;
};

} // namespace Kestrun
