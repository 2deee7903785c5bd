#pragma once

#include "content/enums/ActionEnums.h"
#include "content/enums/EffectEnums.h"
#include "utility/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// One line that says what one action of a side does.
class DieActionDescription final : public Component {
public:
    /// A comparison value that differs is shown as a gain or a loss.
    void ShowAction(DieActionType type, int value, const std::vector<DieActionKeyword>& keywords,
                    std::optional<int> comparison = {});

    Ref<Text> actionDescText;
    Ref<Text> actionValueText;
    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<Text> bonusValueText;
    Ref<Node> keywordIconObject;
    Ref<Image> keywordIconImage;
    Sprite shieldSprite;
    Sprite damageSprite;
    Sprite healthSprite;

private:
    void HideIconsObjects();
    void SetActionDescription(std::string description, std::string valueText, const Sprite& background,
                              const Sprite& icon);
    void SetEffectActionDescription(std::string description, EntityEffectType effect);
    void ShowKeywordIcon(DieActionKeyword keyword);
    void ShowDifference(int difference);
};

} // namespace Kestrun
