/*
 * Keeps a set of dice through rolling, selection and sacrifice. `diceList` holds them all,
 * `rollingDiceList` those due for the next throw and `thrownDice` those in the current one.
 * `ResetDice` refills the rolls and the rolling list, `RollDice` throws what may roll, and
 * selecting or sacrificing a die takes it out of the rolling list. The table moves the dice; the
 * routines wait for it before the sides are read.
 */
#include "battle/dice/GameplayDiceController.h"

#include "battle/dice/GameplayDie.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IDiceTable.h"
#include "content/ContentConstants.h"
#include "core/audio/GameSoundsSO.h"
#include "engine/routines/WhileRunning.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

// Seconds between one die and the next in `SelectDice`, so that they set off in turn.
constexpr float GatherInterval = 0.2f;
constexpr float StrayCheckInterval = 0.1f;
/// Far beyond any edge of the table.
constexpr float StrayDistance = 50.f;

} // namespace

void GameplayDiceController::OnStart() {
    CallRepeating(StrayCheckInterval, StrayCheckInterval, [this] { PutBackStrayDice(); });
}

void GameplayDiceController::PutBackStrayDice() {
    for (const auto& die : diceList) {
        if (table->DistanceFromTable(*die) > StrayDistance)
            die->RestartPosition();
    }
}

GameplayDie& GameplayDiceController::AddDie(GameplayEntity& owner, int index) {
    auto& die = GetNode().AddChild("Die").Add<GameplayDie>(table);
    owner.BindDie(die);
    // With three dice, index 1 inserts before the second, while 3 or -1 appends.
    diceList.insert(index >= 0 && index < std::ssize(diceList) ? diceList.begin() + index : diceList.end(), die);
    return die;
}

void GameplayDiceController::DestroyDie(GameplayDie& die) {
    // Each list, the roll counts and the table must let go of the die before its node is
    // destroyed.
    for (GameplayDice* list : {&diceList, &rollingDiceList, &thrownDice})
        std::erase(*list, &die);
    std::erase_if(rollsLeft, [&die](const Rolls& rolls) { return rolls.die == &die; });
    table->Remove(die);
    die.GetNode().Destroy();
}

// Taken by value because `DestroyDie` erases from `diceList`, the very list `ClearDice` passes.
void GameplayDiceController::DestroyDice(GameplayDice dice) {
    for (const auto& die : dice)
        DestroyDie(*die);
}

void GameplayDiceController::ClearDice() {
    DestroyDice(diceList);
}

Routine GameplayDiceController::ResetDice() {
    const WhileRunning resetting(areDiceReseting, *this);
    ResetRolls();
    for (const auto& die : diceList)
        die->ResetState();
    OnSacrificedDiceChanged.Raise();
    // Selected and sacrificed dice return to the rolling list here as well.
    rollingDiceList = diceList;
    co_await table->Grab(rollingDiceList);
}

Routine GameplayDiceController::RollDice(bool isReroll, std::vector<int> fakeSides) {
    // Sides set for the next roll count only if the caller gives none, and taking them clears
    // them, so they serve a single roll.
    if (fakeSides.empty())
        fakeSides = std::exchange(nextRollFakeSides, {});
    thrownDice = rollingDiceList;
    // Dice that may not roll sit out this throw but stay in `rollingDiceList`.
    std::erase_if(thrownDice, [this](const Ref<GameplayDie>& die) { return !CanRoll(*die); });
    {
        // Clears the list even if the routine is stopped half-way; otherwise `IsDieRolling` would
        // go on reporting these dice. The `Ref` covers a controller that is gone by then.
        const WhileRunning throwing([self = Ref(*this)] {
            if (self)
                self->thrownDice.clear();
        });
        co_await table->PrepareThrow(thrownDice, isReroll);

        if (isReroll)
            BattlePresentation::Host().PlaySound(&GameSoundsSO::diceReroll);
        else
            BattlePresentation::Host().PlayRandomSound(&GameSoundsSO::diceRoll);
        for (const auto& die : thrownDice) {
            die->HideEffects();
            --RollsOf(*die);
        }
        OnRollsChanged.Raise();

        // Set only now, so `SkipDiceRolling` has no effect while the throw is being prepared.
        const WhileRunning rolling(areDiceRolling, *this);
        OnRollStarted.Raise();
        co_await table->Throw(thrownDice, isReroll, std::move(fakeSides));
        // Empties `thrownDice` first, so the dice no longer count as thrown while they read their
        // side and show their effects.
        for (const auto& die : std::exchange(thrownDice, {})) {
            die->CheckRolledSideFromPhysicalDie();
            die->ShowEffects();
        }
    }
    // Raised outside the block, so listeners find the rolling flag already cleared.
    OnRollEnded.Raise();
}

Routine GameplayDiceController::SelectDice() {
    std::vector<RoutineHandle> moves;
    // Iterates over a copy, since `diceList` may change during the waits; a die no longer in it is
    // skipped before anything else is asked of it.
    for (const auto& die : GameplayDice(diceList)) {
        if (!Contains(diceList, die) || die->IsSelected() || IsDieRolling(*die))
            continue;
        SelectDie(*die);
        moves.push_back(die->StartRoutine(die->MoveToOriginPos()));
        co_await WaitForSeconds(GatherInterval);
    }
    // The moves overlap, so this waits for whichever are still under way.
    for (const RoutineHandle& move : moves) {
        if (move.IsRunning())
            co_await move;
    }
}

bool GameplayDiceController::IsDieRolling(const GameplayDie& die) const {
    return std::ranges::count(thrownDice, &die, &Ref<GameplayDie>::Get) > 0 || table->IsMoving(die);
}

void GameplayDiceController::SkipDiceRolling() {
    if (areDiceRolling)
        table->Skip();
}

void GameplayDiceController::SelectDie(GameplayDie& die) {
    if (die.IsSelected())
        return;
    std::erase(rollingDiceList, &die);
    die.SelectDice();
    OnSelectedDiceChanged.Raise();
}

void GameplayDiceController::UnselectDie(GameplayDie& die) {
    if (!die.IsSelected())
        return;
    // Joins at the end: with A, B and C rolling, selecting and unselecting A leaves B, C, A. The
    // check above keeps a die from being listed twice.
    rollingDiceList.emplace_back(die);
    die.UnselectDice();
    OnSelectedDiceChanged.Raise();
}

// A die without an entry has no rolls left; unlike `RollsOf`, this adds none.
int GameplayDiceController::RollsLeft(const GameplayDie& die) const {
    const auto rolls = std::ranges::find_if(rollsLeft, [&die](const Rolls& each) { return each.die == &die; });
    return rolls != rollsLeft.end() ? rolls->left : 0;
}

// The reference points into `rollsLeft` and may dangle once another entry is added, so use it at
// once.
int& GameplayDiceController::RollsOf(GameplayDie& die) {
    const auto rolls = std::ranges::find_if(rollsLeft, [&die](const Rolls& each) { return each.die == &die; });
    return rolls != rollsLeft.end() ? rolls->left : rollsLeft.emplace_back(die).left;
}

void GameplayDiceController::ChangeMaxRerolls(int rerollsChange) {
    maxRollCount += rerollsChange;
    // A decrease adds nothing here and tells only at the next reset: with a maximum of 3 and a
    // change of -1, a die with 3 left keeps them until `ResetRolls` gives it 2.
    AddRolls(rerollsChange);
}

void GameplayDiceController::AddRolls(int rolls) {
    for (const auto& die : diceList)
        RollsOf(*die) += std::max(rolls, 0);
    OnRollsChanged.Raise();
}

void GameplayDiceController::ResetRolls() {
    for (const auto& die : diceList)
        RollsOf(*die) = maxRollCount;
    OnRollsChanged.Raise();
}

GameplayDiceController::SacrificeResult GameplayDiceController::DieSacrificeResult(const GameplayDie& die) {
    const auto& constants = ContentConstants::Instance();
    return {.restoredValue = die.RolledSide().IsEmpty() ? constants.staminaPerEmptyDice : constants.staminaPerDice};
}

void GameplayDiceController::SacrificeDie(GameplayDie& die) {
    const SacrificeResult result = DieSacrificeResult(die);
    if (result.restoredResource == SacrificeResult::RestoredResourceType::Health)
        die.DieOwner()->ApplyHeal(result.restoredValue);
    else
        die.DieOwner()->GainStamina(result.restoredValue);

    die.SetSacrificed(true);
    // The die stays in `diceList`, so `ResetDice` brings it back.
    std::erase(rollingDiceList, &die);
    OnSacrificedDiceChanged.Raise();
    OnSacrifice.Raise(die);
}

void GameplayDiceController::EnableDicesInteraction() {
    for (const auto& die : diceList)
        die->AllowInteraction(true);
}

void GameplayDiceController::DisableDiceInteraction() {
    for (const auto& die : diceList)
        die->AllowInteraction(false);
}

void GameplayDiceController::SetDiceAsDefault() {
    for (const auto& die : diceList)
        die->SetAsDefault();
}

} // namespace Kestrun::Gameplay
