#pragma once

#include "battle/BattleFwd.h"

namespace Kestrun::Gameplay {

/// What a battle is shown through. Point each at the component that implements it, `Ref<IBattleView>(view, view)`.
/// Whatever is left empty gets a stand-in that shows nothing.
struct BattleInterfaces {
    Ref<IBattleView> view;
    Ref<IBattleHost> host;
    Ref<IDiceTable> heroTable;
    Ref<IDiceTable> enemyTable;
};

/// Adds every rule component of a battle on a new child, "BattleRules". The battle selected in `BattleManager` begins
/// when the components start; the hero exists for all components that are added after this call and start after it.
/// Creating the battle empties `GameplayEvents`, so subscribe to those no earlier than in `OnEnable`.
GameplayController& BuildBattleRules(Node& parent, const BattleInterfaces& interfaces);

} // namespace Kestrun::Gameplay
