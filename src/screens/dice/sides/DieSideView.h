#pragma once

#include "content/ContentDice.h"
#include "utility/Prelude.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class Die;
class EffectsView;

/// One side of a die as a flat tile: its actions, its stamina cost, and its target and keyword icons.
class DieSideView final : public Component {
public:
    void SetDieSide(const ContentDice::ParsedDieSide& side, DieType type);
    void SetDieSide(const Die& die, const ContentDice::ParsedDieSide& side);

    void SetGrayedOut(bool grayedOut);
    /// A side without any action is gray.
    void SetGrayscale(DieActionType firstAction, DieActionType secondAction);
    /// Stands in for the cost until the next side is drawn.
    void SetCostText(std::string text);
    void SetOld(bool state);

    void OpenWallWindowAsCurrent() const;
    void OpenWallWindowAsUpgrade() const { OpenWallWindowAsCurrent(); }

    Ref<Image> background;
    Ref<Image> singleIcon;
    /// For two actions that have no icon in common.
    Ref<Image> doubleIcon1;
    Ref<Image> doubleIcon2;
    Ref<Text> value;
    Ref<EffectsView> effectsView;

private:
    void ShowArt(DieActionType first, DieActionType second);

    DieType dieType = DieType::None;
    ContentDice::ParsedDieSide dieSideContent;
};

} // namespace Kestrun
