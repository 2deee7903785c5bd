#pragma once

#include "battle/BattleFwd.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class DieSideDescription;
class EffectDescription;

/// The battle tooltip's page for a die's side: what it does, to whom, and at what cost.
class DieSideTooltipContent final : public Component {
public:
    void SetDieSide(const DieSide& side);

    Ref<DieSideDescription> dieSideDescription;
    Ref<Text> targetTypeText;
    Ref<Text> costText;
};

/// Its page for a combatant's passive ability and status effects.
class EntityTooltipContent final : public Component {
public:
    void SetEntity(GameplayEntity& entity);

    Ref<Text> nameText;
    std::vector<Ref<EffectDescription>> descriptions;
};

/// Its page for a spell.
class SpellTooltipContent final : public Component {
public:
    void SetSpell(const Spell& spell);

    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
};

} // namespace Kestrun
