#include "battle_view/dice/DiceTable.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/dice/roller/PhysicalDie.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Cube.h"

namespace Kestrun::Gameplay {
namespace {

using FakeDiceRoller::PhysicalDiceRoller;
using FakeDiceRoller::PhysicalDie;

constexpr float RerollShrinkDuration = 0.2f;

GameplayDieView& ViewOf(const GameplayDie& die) {
    return *Ref(GameplayDieView::Of(die));
}

} // namespace

void DiceTable::Add(GameplayDie& die) {
    Node& node = die.GetNode();
    node.SetParent(*diceLayer);
    GameplayDieView& view = dieTemplate.Instantiate(node);
    node.SetName(node.Name() + std::to_string(++diceMade));
    view.Refresh();
}

void DiceTable::Remove(GameplayDie& die) {
    ViewOf(die).model->SetActive(false);
}

int DiceTable::TopFace(const GameplayDie& die) {
    return ViewOf(die).physicalDie->CheckRolledSide();
}

bool DiceTable::IsMoving(const GameplayDie& die) const {
    return ViewOf(die).physicalDie->IsMoving();
}

float DiceTable::DistanceFromTable(const GameplayDie& die) const {
    return ViewOf(die).DistanceFromTable();
}

Routine DiceTable::Grab(GameplayDice dice) {
    HandToRoller(dice);
    // They shrink away as they leave the table, since the screen has no room beyond its edge to which they could go.
    for (const auto& die : dice)
        ViewOf(*die).PickUp(PhysicalDiceRoller::GrabDuration).SetEase(Ease::InBack);

    // On the roller, so that the grab ends properly even if the phase that waits for it is cut short.
    grab.Stop();
    grab = roller->StartRoutine(roller->GrabDice());
    co_await grab;
}

Routine DiceTable::PrepareThrow(GameplayDice dice, bool isReroll) {
    // A reroll takes its dice off the table one after the other, and each grows again in the thrower's hand at once.
    // The dice of a first throw only grow again after their grab.
    for (const auto& die : dice) {
        if (die && isReroll)
            co_await ViewOf(*die).PickUp(RerollShrinkDuration);
        if (!die)
            continue;
        if (isReroll) {
            FitRollerToTable();
            roller->SetToSpawnPoint(*ViewOf(*die).physicalDie);
        }
        RestoreSize(*die);
    }
    co_await NextFrame();
    co_await WaitForSeconds(Time::FixedDeltaTime);
}

Routine DiceTable::Throw(GameplayDice dice, bool isReroll, std::vector<int> forcedSides) {
    HandToRoller(dice);
    roller->SimulateRoll(isReroll, forcedSides, GameData::SettingsData().autoSkip);
    while (roller && roller->IsSimulating())
        co_await NextFrame();
}

Routine DiceTable::ReturnHome(Ref<GameplayDie> die) {
    ViewOf(*die).MoveHome();
    co_await WaitForSeconds(GameplayDieView::HomingDuration);
}

void DiceTable::ReturnHomeAtOnce(GameplayDie& die) {
    ViewOf(die).JumpHome();
}

void DiceTable::RestartPosition(GameplayDie& die) {
    ViewOf(die).RestartPosition();
}

void DiceTable::RestoreSize(GameplayDie& die) {
    ViewOf(die).RestoreSize();
}

void DiceTable::HandToRoller(const GameplayDice& dice) {
    // A phase that was cut short may have left its throw running.
    roller->Skip();
    FitRollerToTable();

    std::vector<Ref<PhysicalDie>> bodies;
    for (const auto& die : dice)
        bodies.push_back(die ? ViewOf(*die).physicalDie : nullptr);
    roller->AddDice(std::move(bodies));
}

void DiceTable::FitRollerToTable() {
    roller->table.halfSize = diceLayer->Size() / (2.f * GameplayDieView::Edge);
}

} // namespace Kestrun::Gameplay
