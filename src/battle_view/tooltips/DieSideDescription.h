#pragma once

#include "battle/BattleFwd.h"
#include "battle/dice/DieSideActionState.h"
#include "content/ContentDice.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Kestrun {

class DieActionDescription;
class EffectDescription;

/// A side of a die in words: a line for each action, then rows that explain its effects, targets and keywords.
class DieSideDescription final : public Component {
public:
    /// Given a side to compare it with, each line also shows how much its value differs.
    void SetSide(const ContentDice::ParsedDieSide& side, const ContentDice::ParsedDieSide* comparison = nullptr);
    /// With the values, costs and keywords that the battle has given it.
    void SetSide(const DieSide& side);
    void SetSide(const DieSideActionState& first, const DieSideActionState& second,
                 const std::vector<DieActionKeyword>& temporaryKeywords, TargetType target,
                 const DieSideActionState* firstComparison = nullptr,
                 const DieSideActionState* secondComparison = nullptr);
    void SetCostText(std::string text);

    Ref<DieActionDescription> firstDieActionDesc;
    Ref<DieActionDescription> secondDieActionDesc;
    Ref<Node> divider;
    /// Optional.
    Ref<Text> costText;
    /// The first of these is never used.
    std::vector<Ref<EffectDescription>> descriptions;

private:
    void ShowEffectsDescriptions(const DieSideActionState& first, const DieSideActionState& second,
                                 const std::vector<DieActionKeyword>& temporaryKeywords, TargetType target);
};

} // namespace Kestrun
