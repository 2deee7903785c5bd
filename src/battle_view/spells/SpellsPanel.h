#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/SpellID.h"
#include "engine/input/PointerHandlers.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Kestrun {

class SpellView;

/// The drawer of spells, which rises from the hero's half over the foot of the dice table. Its layout places it hidden.
class SpellsPanel final : public Component, public IHoverHandler {
public:
    static constexpr float Rise = 292.f;

    void BttnSpellsClick();
    /// Each does nothing when the drawer is there, or on its way there, already.
    void DoShow();
    void DoHide();
    bool IsShown() const { return shown; }

    /// Ordered by the charges that they had when the battle began, most first.
    const std::vector<Ref<SpellView>>& SpellViews() const { return spellViews; }
    void HideAllSpellsExcept(SpellID spellID);
    /// The one that is being dragged, or null.
    Spell* GetHeldSpell() const;
    void RefreshManaLabel();

    /// It has begun to rise.
    Event<> OnPanelShown;

    Template<SpellView> spellViewTemplate;
    Ref<Node> spellViewsParent;
    Ref<Text> manaText;
    /// Whether it gets out of the way when a spell is dragged out of it.
    bool autoHidingEnabled = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerExit(const PointerEvent&) override;
    void SlideTo(float y, float seconds);

    std::vector<Ref<SpellView>> spellViews;
    bool shown = false;
    float hiddenYPos = 0.f;
};

} // namespace Kestrun
