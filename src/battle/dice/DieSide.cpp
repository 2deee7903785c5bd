/*
 * Answers what one face of a die does and costs at this moment. Both actions are copied from the
 * content, while keywords and cost are worked out anew on each call from these copies, the die's
 * temporary keywords and the owner's effects.
 */
#include "battle/dice/DieSide.h"

#include "battle/dice/GameplayDie.h"
#include "battle/effects/StanceEffects.h"
#include "battle/entities/GameplayEntity.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun::Gameplay {

// Content and die are kept by reference, so both must outlive the side.
DieSide::DieSide(GameplayDie& die, const ContentDice::ParsedDieSide& sideContent)
    : sideContent(sideContent),
      die(die),
      firstAction(DieActionNumber::First, sideContent),
      secondAction(DieActionNumber::Second, sideContent),
      staminaCost(sideContent.sideStaminaCost) {}

GameplayEntity* DieSide::DieOwner() const {
    return die.DieOwner();
}

// Anything but `First` yields the second action; `SetActionType` therefore checks the number
// itself.
const DieSideActionState& DieSide::GetAction(DieActionNumber number) const {
    return number == DieActionNumber::First ? firstAction : secondAction;
}

DieSideActionState& DieSide::GetAction(DieActionNumber number) {
    return number == DieActionNumber::First ? firstAction : secondAction;
}

void DieSide::SetActionType(DieActionNumber number, DieActionType type) {
    if (!Contains(DieActionNumbers, number))
        throw std::out_of_range("A side has only a first and a second action.");
    // Value and keywords stay. A Shield of 5 set to `None` reads as 0, and set to Heal afterwards
    // as 5 again.
    GetAction(number).type = type;
    OnSideChanged.Raise();
}

int DieSide::GetActionValue(DieActionNumber number) const {
    return HasAction(number) ? GetAction(number).Value() : 0;
}

std::vector<DieActionKeyword> DieSide::GetActionKeywords(DieActionNumber number) const {
    return HasAction(number) ? GetAction(number).keywords : std::vector<DieActionKeyword>();
}

bool DieSide::HasKeyword(DieActionNumber number, DieActionKeyword keyword) const {
    return HasAction(number) && GetAction(number).HasKeyword(keyword);
}

bool DieSide::HasKeyword(DieActionKeyword keyword) const {
    return HasKeyword(DieActionNumber::First, keyword) || HasKeyword(DieActionNumber::Second, keyword) ||
           Contains(die.TemporaryKeywords(), keyword);
}

std::vector<DieActionKeyword> DieSide::AllKeywords() const {
    std::vector<DieActionKeyword> all;
    for (const auto& keywords : {GetActionKeywords(DieActionNumber::First), GetActionKeywords(DieActionNumber::Second),
                                 die.TemporaryKeywords()}) {
        for (const DieActionKeyword keyword : keywords) {
            if (!Contains(all, keyword))
                all.push_back(keyword);
        }
    }
    return all;
}

int DieSide::StaminaCost() const {
    const GameplayEntity* owner = DieOwner();
    // Momentum, on the side or its owner, overrides every surcharge below.
    if (HasKeyword(DieActionKeyword::Momentum) || (owner && owner->HasEffect(EntityEffectType::Momentum)))
        return 0;

    int cost = staminaCost;
    if (owner) {
        cost += owner->EffectValue(EntityEffectType::Slow);
        if (const auto stance = owner->GetEffect<GreenStanceEffect>(EntityEffectType::Stance4))
            cost += stance->DieUseAdditionalCost();
    }
    // Reductions cannot make a use pay stamina back: a cost of 1 with -2 added is -1 and becomes
    // 0.
    return std::max(0, cost);
}

} // namespace Kestrun::Gameplay
