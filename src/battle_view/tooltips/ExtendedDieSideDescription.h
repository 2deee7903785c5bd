#pragma once

#include "battle/BattleFwd.h"
#include "content/ContentDice.h"

namespace Engine {
class Text;
}

namespace Kestrun {

class DieSideDescription;
class DieSideView;

/// A side's description together with its face and its number.
class ExtendedDieSideDescription final : public Component {
public:
    void SetDieSide(const ContentDice::ParsedDieSide& side, DieType dieType);
    void SetDieSide(const DieSide& side);
    void SetRolledHighlight(bool on);

    Ref<DieSideDescription> dieSideDescription;
    Ref<DieSideView> dieSideView;
    /// Both are optional.
    Ref<Text> sideNumberLabel;
    Ref<Node> rolledHighlight;

private:
    void ShowFace(const ContentDice::ParsedDieSide& side, DieType dieType);
};

} // namespace Kestrun
