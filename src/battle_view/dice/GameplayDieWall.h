#pragma once

#include "battle/BattleFwd.h"
#include "content/assets/AssetsDice.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class EffectsView;

/// The number on a die's face.
class GameplayDieNumbers final : public Component {
public:
    Ref<Text> text;

    void Set(int number);
};

} // namespace Kestrun

namespace Kestrun::Gameplay {

/// One face of a battle die: what its side does and what that costs.
class GameplayDieWall final : public Component {
public:
    Ref<Image> surface;
    Ref<EffectsView> effectsView;
    Ref<Node> highlight;
    /// Either the one or the two are shown.
    Ref<Image> singleIcon;
    Ref<Image> doubleIcon1;
    Ref<Image> doubleIcon2;
    /// Meant: this is the stamina cost, not the action's value.
    Ref<GameplayDieNumbers> numbers;

    /// Null, with an error logged, for a type that has no art.
    static const AssetsDice::AssetDie* ArtOf(DieType type, bool grayedOut);

    const Ref<Gameplay::DieSide>& DieSide() const { return dieSide; }
    /// Shows the side in its die's colours, with the row of effects hidden.
    void SetDieSide(Gameplay::DieSide& side, DieType type);
    /// The number keeps its colour.
    void SetGrayedOut(bool grayedOut);
    void SetHighlighted(bool on);

    /// The row of the side's target type and keywords.
    void ShowEffects();
    void HideEffects();

    /// The side in plain words, for diagnostics.
    std::string DieSideDescription(const std::vector<DieActionKeyword>& temporaryKeywords, int valueBuff,
                                   bool brief) const;

private:
    void UpdateGraphics();
    void SetSprites(const AssetsDice::AssetDie& dieAsset);

    Ref<Gameplay::DieSide> dieSide;
    DieType dieType = DieType::None;
};

} // namespace Kestrun::Gameplay
