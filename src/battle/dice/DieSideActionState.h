#pragma once

#include "battle/BattleFwd.h"
#include "content/ContentDice.h"

#include <array>
#include <vector>

namespace Kestrun::Gameplay {

/// Names one of the two actions of a side.
enum class DieActionNumber { First = 1, Second };

inline constexpr std::array DieActionNumbers{DieActionNumber::First, DieActionNumber::Second};

/// The battle's own copy of one action of a side, which keywords may change.
class DieSideActionState {
public:
    DieActionNumber actionNumber;
    /// `None` when the side has no such action.
    DieActionType type;
    std::vector<DieActionKeyword> keywords;

    DieSideActionState(DieActionNumber actionNumber, const ContentDice::ParsedDieSide& content);
    DieSideActionState(DieActionNumber actionNumber, DieActionType type, int value,
                       std::vector<DieActionKeyword> keywords);

    int Value() const { return value; }
    bool HasKeyword(DieActionKeyword keyword) const;

    void AddValue(int amount) { value += amount; }
    /// Rounds down.
    void MultiplyValue(float factor);
    void RestoreContentValue() { value = contentValue; }

private:
    DieSideActionState(DieActionNumber actionNumber, const ContentDice::ParsedDieAction& content);

    int value;
    int contentValue;
};

} // namespace Kestrun::Gameplay
