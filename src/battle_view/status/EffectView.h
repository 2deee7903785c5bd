#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/ActionEnums.h"
#include "content/enums/EffectEnums.h"
#include "content/enums/TargetEnums.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// One icon tile: a status effect with its number, a keyword or a target type.
class EffectView final : public Component {
public:
    Ref<Image> background;
    Ref<Image> icon;
    /// Optional; holds the number.
    Ref<Node> parameter;
    Ref<Text> parameterText;
    std::vector<Ref<Node>> oldGroups;

    /// With its value, or its duration behind a clock.
    void SetEffect(const EntityEffect& effect);

    // These show no number.
    void SetEffect(EntityEffectType type);
    void SetKeyword(DieActionKeyword keyword);
    void SetTargetType(TargetType targetType);
    void Set(Sprite backgroundSprite, Sprite iconSprite);

    /// A number below 1, or an endless one, is never shown.
    void ShowParameter(bool show, int value, bool showTimeIcon);
    /// Shades the tile as something that an upgrade replaces.
    void SetOld(bool state);
};

} // namespace Kestrun
