/*
 * Copies one action out of the content and keeps its original value beside the current one, so
 * that changes in battle can be undone.
 */
#include "battle/dice/DieSideActionState.h"

#include "utility/collections/Collections.h"

namespace Kestrun::Gameplay {

DieSideActionState::DieSideActionState(DieActionNumber actionNumber, const ContentDice::ParsedDieSide& content)
    : DieSideActionState(actionNumber,
                         actionNumber == DieActionNumber::First ? content.actionFirst : content.actionSecond) {}

DieSideActionState::DieSideActionState(DieActionNumber actionNumber, const ContentDice::ParsedDieAction& content)
    : DieSideActionState(actionNumber, content.actionType, content.actionValue, content.actionKeywords) {}

// The other constructors end here, where both values start out equal.
DieSideActionState::DieSideActionState(DieActionNumber actionNumber, DieActionType type, int value,
                                       std::vector<DieActionKeyword> keywords)
    : actionNumber(actionNumber), type(type), keywords(std::move(keywords)), value(value), contentValue(value) {}

bool DieSideActionState::HasKeyword(DieActionKeyword keyword) const {
    return Contains(keywords, keyword);
}

void DieSideActionState::MultiplyValue(float factor) {
    // Works on the current value, so repeated calls compound and round each time: 5 times 1.5
    // gives 7, and once more gives 10.
    value = FloorToInt(static_cast<float>(value) * factor);
}

} // namespace Kestrun::Gameplay
