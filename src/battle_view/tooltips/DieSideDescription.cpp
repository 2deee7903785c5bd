/*
 * Puts a die side into words, ending in one overload that works on two action states. A content
 * side reaches it with its printed values, a side in battle with the values its die works out.
 * That overload fills the two action lines and the divider, then the rows that explain effects,
 * targets and keywords. It leaves the cost alone: the other two overloads write it afterwards, and
 * anyone who calls it directly has to do the same.
 */
#include "battle_view/tooltips/DieSideDescription.h"

#include "battle/actions/DieAction.h"
#include "battle/dice/GameplayDie.h"
#include "battle_view/tooltips/DescriptionSlots.h"
#include "battle_view/tooltips/DieActionDescription.h"
#include "content/ContentConstants.h"
#include "engine/widgets/graphics/Text.h"

#include <algorithm>

namespace Kestrun {
namespace {

constexpr std::size_t FirstRowSlot = 1;

// Just the value is asked of the die; type and keywords are the side's own, which is why the die's
// temporary keywords are passed on separately.
DieSideActionState WithBonuses(const DieSide& side, DieActionNumber number) {
    const DieSideActionState& action = side.GetAction(number);
    return {number, action.type, side.Die().GetActionValue(number, &side), action.keywords};
}

// A line without an action is switched off and keeps its old text. A null comparison becomes an
// empty optional.
void ShowLine(DieActionDescription& line, const DieSideActionState& action, const DieSideActionState* comparison) {
    line.SetActive(action.type != DieActionType::None);
    if (action.type != DieActionType::None)
        line.ShowAction(action.type, action.Value(), action.keywords,
                        comparison ? std::optional(comparison->Value()) : std::nullopt);
}

/// Only venom's text speaks of a duration, which follows from its strength.
int DurationOf(EntityEffectType effect, int value) {
    // Whole-number division drops the remainder: with a venomMulti of 3, a value of 7 gives 2
    // turns. A venomMulti of 0 gives 0 rather than a division by zero.
    const int damagePerTurn = ContentConstants::Instance().venomMulti;
    return effect == EntityEffectType::Venom && damagePerTurn != 0 ? value / damagePerTurn : 0;
}

// A type that is not listed here counts as several, so a new TargetType gets a row unless it is
// added.
bool HitsSeveral(TargetType target) {
    return target != TargetType::None && target != TargetType::Self && target != TargetType::Single;
}

} // namespace

void DieSideDescription::SetSide(const ContentDice::ParsedDieSide& side, const ContentDice::ParsedDieSide* comparison) {
    using enum DieActionNumber;
    // With nothing to compare, the side is measured against itself, so both values are equal and
    // no gain or loss appears.
    const ContentDice::ParsedDieSide& compared = comparison ? *comparison : side;
    const DieSideActionState firstCompared(First, compared);
    const DieSideActionState secondCompared(Second, compared);
    SetSide({First, side}, {Second, side}, {}, side.sideTarget, &firstCompared, &secondCompared);
    SetCostText(std::to_string(side.sideStaminaCost));
}

void DieSideDescription::SetSide(const DieSide& side) {
    SetSide(WithBonuses(side, DieActionNumber::First), WithBonuses(side, DieActionNumber::Second),
            side.Die().TemporaryKeywords(), side.TargetType());
    SetCostText(std::to_string(side.StaminaCost()));
}

void DieSideDescription::SetSide(const DieSideActionState& first, const DieSideActionState& second,
                                 const std::vector<DieActionKeyword>& temporaryKeywords, TargetType target,
                                 const DieSideActionState* firstComparison,
                                 const DieSideActionState* secondComparison) {
    ShowLine(*firstDieActionDesc, first, firstComparison);
    ShowLine(*secondDieActionDesc, second, secondComparison);
    divider->SetActive(second.type != DieActionType::None);
    ShowEffectsDescriptions(first, second, temporaryKeywords, target);
}

void DieSideDescription::SetCostText(std::string text) {
    if (costText)
        costText->SetText(std::move(text));
}

void DieSideDescription::ShowEffectsDescriptions(const DieSideActionState& first, const DieSideActionState& second,
                                                 const std::vector<DieActionKeyword>& temporaryKeywords,
                                                 TargetType target) {
    DescriptionSlots rows(descriptions, FirstRowSlot);
    for (const DieSideActionState* action : {&first, &second}) {
        // Effects are not checked for repeats as keywords are: two venom actions give two rows,
        // each with its own value.
        const EntityEffectType effect = DieAction::GetAssociatedEffectType(action->type);
        if (effect != EntityEffectType::None)
            rows.Add([&](auto& row) { row.SetEffect(effect, action->Value(), DurationOf(effect, action->Value())); });
    }

    // Asked before the keywords are added, so they have no say in whether this row appears.
    if (target == TargetType::None && rows.IsEmpty())
        rows.Add([](auto& row) { row.SetNoEffect(); });
    if (HitsSeveral(target))
        rows.Add([&](auto& row) { row.SetTarget(target); });

    // Starting the list with Self keeps that keyword from getting a row. Each keyword shown joins
    // it, so temporary {A}, first {A, Self} and second {B} give one row for A and one for B.
    std::vector passedOver{DieActionKeyword::Self};
    for (const auto* keywords : {&temporaryKeywords, &first.keywords, &second.keywords}) {
        for (const DieActionKeyword keyword : *keywords) {
            if (std::ranges::count(passedOver, keyword) > 0)
                continue;
            passedOver.push_back(keyword);
            rows.Add([&](auto& row) { row.SetKeyword(keyword); });
        }
    }
}

} // namespace Kestrun
