#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/ActionEnums.h"
#include "content/enums/EffectEnums.h"
#include "content/enums/TargetEnums.h"

#include <string>

namespace Engine {
class Text;
}

namespace Kestrun {

class EffectView;

/// One row that explains a status effect, a hero's passive ability, a keyword or a pattern of targets.
class EffectDescription final : public Component {
public:
    void SetEffect(const EntityEffect& effect);
    void SetEffect(EntityEffectType type, int value, int duration);
    void SetNoEffect();
    void SetPassive(const HeroEntity& hero);
    void SetPassive(const Hero& hero);
    void SetKeyword(DieActionKeyword keyword);
    void SetTarget(TargetType target);

    Ref<EffectView> effectView;
    /// Optional.
    Ref<Text> effectName;
    Ref<Text> description;

private:
    void SetPassiveIcon(const Hero& hero);
    void Explain(std::string name, std::string text);
};

} // namespace Kestrun
