#pragma once

#include "battle/BattleFwd.h"
#include "battle/entities/GameplayEntity.h"

#include <vector>

namespace Kestrun::Gameplay {

/// Keeps the dice of one side: resets, throws and gathers them, and counts the rolls that each has left. The phases
/// and the player decide when.
class GameplayDiceController : public Component {
public:
    struct SacrificeResult {
        enum class RestoredResourceType { Stamina, Health };

        int restoredValue = 0;
        RestoredResourceType restoredResource = RestoredResourceType::Stamina;
    };

    Ref<IDiceTable> table;

    Event<> OnRollStarted;
    Event<> OnRollEnded;
    /// The tray changed.
    Event<> OnSelectedDiceChanged;
    /// A die was sacrificed, or a reset cleared the sacrifices.
    Event<> OnSacrificedDiceChanged;
    Event<GameplayDie&> OnSacrifice;
    Event<> OnRollsChanged;

    virtual GameplayEntity::EntityType EntityType() const = 0;

    /// The enemies' dice are in the order of the row.
    const GameplayDice& DiceList() const { return diceList; }
    void DestroyDie(GameplayDie& die);
    void DestroyDice(GameplayDice dice);
    void ClearDice();

    // Rolling

    Routine ResetDice();
    /// Throws those of the rolling dice that have a roll left. Forced sides are 1 to 6, one for each die thrown.
    Routine RollDice(bool isReroll, std::vector<int> fakeSides = {});
    /// Gathers the dice that lie still into the tray.
    Routine SelectDice();

    bool AreDiceReseting() const { return areDiceReseting; }
    /// From `OnRollStarted` to `OnRollEnded`.
    bool AreDiceRolling() const { return areDiceRolling; }
    /// Also while the dice are still being picked up for the throw.
    bool IsRollUnderWay() const { return areDiceRolling || !thrownDice.empty(); }
    bool IsDieRolling(const GameplayDie& die) const;
    bool AreDiceSelected() const { return rollingDiceList.empty(); }

    /// The dice that the next roll throws.
    void SetRollingDice(GameplayDice dice) { rollingDiceList = std::move(dice); }
    /// Forces the sides of the next roll only.
    void FakeNextThrow(std::vector<int> sides) { nextRollFakeSides = std::move(sides); }
    void SkipDiceRolling();

    /// Into the tray, and out of it.
    void SelectDie(GameplayDie& die);
    void UnselectDie(GameplayDie& die);

    // Rolls left. The first roll of a turn counts among them.

    int RollsLeft(const GameplayDie& die) const;
    bool CanRoll(const GameplayDie& die) const { return RollsLeft(die) > 0; }
    int MaxRollCount() const { return maxRollCount; }
    void SetMaxRollCount(int count) { maxRollCount = count; }
    /// A rise counts at once, a fall only from the next reset.
    void ChangeMaxRerolls(int rerollsChange);
    /// For every die. A negative number adds nothing.
    void AddRolls(int rolls);
    void ResetRolls();

    static SacrificeResult DieSacrificeResult(const GameplayDie& die);
    void SacrificeDie(GameplayDie& die);

    void EnableDicesInteraction();
    void DisableDiceInteraction();
    void SetDiceAsDefault();

protected:
    /// A die that still needs its `Init`. A negative index, or one beyond the end, puts it last.
    GameplayDie& AddDie(GameplayEntity& owner, int index);

private:
    void OnStart() override;
    /// Puts back on its slot a die that has left the table altogether.
    void PutBackStrayDice();

    struct Rolls {
        Ref<GameplayDie> die;
        int left = 0;
    };

    int& RollsOf(GameplayDie& die);

    GameplayDice diceList;
    GameplayDice rollingDiceList;
    GameplayDice thrownDice;
    int maxRollCount = 0;
    std::vector<Rolls> rollsLeft;
    std::vector<int> nextRollFakeSides;
    bool areDiceRolling = false;
    bool areDiceReseting = false;
};

} // namespace Kestrun::Gameplay
