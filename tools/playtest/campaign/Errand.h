#pragma once

#include "content/enums/CharacterEnums.h"

#include <variant>

namespace Playtest {

/// At the price that its tile shows.
struct OpenChest {
    int chestID;
};

/// At least one merge, of cards of this tier into one of the next.
struct MergeCards {
    Content::HeroID hero;
    int cardTier;
};

struct BuyHeroTier {
    Content::HeroID hero;
};

struct ForgeDie {
    int dieID;
};

struct BuySide {
    int dieID;
    int tier;
    int face;
};

struct BuyRareSpell {};

/// One thing that a player can do between battles, whatever the way in which it is then done.
using Errand = std::variant<OpenChest, MergeCards, BuyHeroTier, ForgeDie, BuySide, BuyRareSpell>;

/// Does it through the managers, with no screen in between. Throws a `Failure` where the screen would not offer it.
void RunErrandDirectly(const Errand& errand);

} // namespace Playtest
