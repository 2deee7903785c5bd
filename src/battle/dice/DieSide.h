#pragma once

#include "battle/BattleFwd.h"
#include "battle/dice/DieSideActionState.h"
#include "content/ContentDice.h"

#include <vector>

namespace Kestrun::Gameplay {

/// One face of a battle die: up to two actions and a stamina cost. A change of stance replaces the faces of the hero's
/// die, so hold one only through a `Ref`.
class DieSide final : public Tracked {
public:
    /// An action's type was replaced.
    Event<> OnSideChanged;

    DieSide(GameplayDie& die, const ContentDice::ParsedDieSide& sideContent);

    const ContentDice::ParsedDieSide& SideContent() const { return sideContent; }
    DieSideID SideID() const { return sideContent.dieSideID; }
    bool IsEmpty() const { return sideContent.IsEmpty(); }
    Content::TargetType TargetType() const { return sideContent.sideTarget; }
    Content::TargetEntityType TargetEntityType() const { return sideContent.sideTargetEntity; }
    GameplayDie& Die() const { return die; }
    GameplayEntity* DieOwner() const;

    const DieSideActionState& FirstAction() const { return firstAction; }
    const DieSideActionState& SecondAction() const { return secondAction; }
    const DieSideActionState& GetAction(DieActionNumber number) const;
    DieSideActionState& GetAction(DieActionNumber number);

    bool HasFirstAction() const { return HasAction(DieActionNumber::First); }
    bool HasSecondAction() const { return HasAction(DieActionNumber::Second); }
    bool HasAction(DieActionNumber number) const { return GetActionType(number) != DieActionType::None; }
    DieActionType GetActionType(DieActionNumber number) const { return GetAction(number).type; }
    void SetActionType(DieActionNumber number, DieActionType type);
    /// Without bonuses; `GameplayDie::GetActionValue` adds those. 0 for an action that is absent.
    int GetActionValue(DieActionNumber number) const;
    std::vector<DieActionKeyword> GetActionKeywords(DieActionNumber number) const;

    bool HasKeyword(DieActionNumber number, DieActionKeyword keyword) const;
    /// On either action, or among the die's temporary keywords.
    bool HasKeyword(DieActionKeyword keyword) const;
    /// The same three in that order, each keyword once.
    std::vector<DieActionKeyword> AllKeywords() const;

    /// What a use costs right now, under the owner's effects.
    int StaminaCost() const;
    int RawStaminaCost() const { return staminaCost; }
    void SetRawStaminaCost(int value) { staminaCost = value; }

private:
    const ContentDice::ParsedDieSide& sideContent;
    GameplayDie& die;
    DieSideActionState firstAction;
    DieSideActionState secondAction;
    int staminaCost;
};

} // namespace Kestrun::Gameplay
