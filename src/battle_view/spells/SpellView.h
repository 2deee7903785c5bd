#pragma once

#include "battle/BattleFwd.h"
#include "battle/spells/SpellAction.h"

#include <memory>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

namespace Gameplay {
class SpellViewDraggable;
}

/// One spell in the drawer: its name, its charges, and the icon that is dragged to cast it.
class SpellView final : public Component {
public:
    /// Once. The node takes the name of the spell's id.
    void Init(Kestrun::Spell& shownSpell);
    void Refresh();

    Kestrun::Spell& Spell() const { return *spell; }
    const Sprite& SpellIcon() const;
    bool Dragging() const;

    Ref<Text> nameText;
    Ref<Text> quantityText;
    Ref<Image> spellImage;
    Color disabledSpellColor;
    Ref<SpellViewDraggable> spellViewDraggable;

private:
    Ref<Kestrun::Spell> spell;
    std::unique_ptr<SpellAction> spellAction;
};

} // namespace Kestrun
