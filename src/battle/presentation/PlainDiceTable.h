#pragma once

#include "battle/presentation/IDiceTable.h"

#include <functional>
#include <vector>

namespace Kestrun::Gameplay {

/// A dice table with nothing to see: a throw takes no time, and a face that is not forced comes from `pickFace`.
class PlainDiceTable : public Component, public IDiceTable {
public:
    /// Without one the faces are random.
    std::function<int(const GameplayDie&)> pickFace;

    void Add(GameplayDie& die) override;
    void Remove(GameplayDie& die) override;
    int TopFace(const GameplayDie& die) override;
    Routine Throw(GameplayDice dice, bool isReroll, std::vector<int> forcedSides) override;

    /// Turns the die over without its knowing.
    void SetTopFace(const GameplayDie& die, int face);

private:
    struct Body {
        Ref<GameplayDie> die;
        int topFace = 1;
    };

    Body& BodyOf(const GameplayDie& die);

    std::vector<Body> bodies;
};

} // namespace Kestrun::Gameplay
