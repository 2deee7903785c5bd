/*
 * Keeps one record with a top face for each added die, and a throw merely rewrites those faces.
 */
#include "battle/presentation/PlainDiceTable.h"

#include "battle/dice/GameplayDie.h"
#include "data/dice/Die.h"
#include "utility/collections/Collections.h"

#include <stdexcept>

namespace Kestrun::Gameplay {

void PlainDiceTable::Add(GameplayDie& die) {
    bodies.push_back({die});
}

void PlainDiceTable::Remove(GameplayDie& die) {
    std::erase_if(bodies, [&die](const Body& body) { return body.die == &die; });
}

int PlainDiceTable::TopFace(const GameplayDie& die) {
    return BodyOf(die).topFace;
}

void PlainDiceTable::SetTopFace(const GameplayDie& die, int face) {
    BodyOf(die).topFace = face;
}

Routine PlainDiceTable::Throw(GameplayDice dice, bool, std::vector<int> forcedSides) {
    for (std::size_t index = 0; index < dice.size(); ++index) {
        const GameplayDie& die = *dice[index];
        // With three dice and forced sides {6, 2}, the first shows 6, the second 2, and the third
        // takes its face from `pickFace` or at random.
        if (index < forcedSides.size())
            SetTopFace(die, forcedSides[index]);
        else
            SetTopFace(die, pickFace ? pickFace(die) : Random::Range(1, Die::FaceCount + 1));
    }
    // Nothing is awaited, but without this statement the function would not be a coroutine.
    co_return;
}

// Throws for a die that was not added or is already removed.
PlainDiceTable::Body& PlainDiceTable::BodyOf(const GameplayDie& die) {
    Body* body = FindBy(bodies, [](const Body& each) -> const GameplayDie* { return each.die; }, &die);
    if (!body)
        throw std::out_of_range("The die is not on this table.");
    return *body;
}

} // namespace Kestrun::Gameplay
