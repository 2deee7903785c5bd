#pragma once

#include "battle/BattleFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kestrun::Debugs {

/// How the battle's debug panel makes one kind of status effect.
struct EffectRecipe {
    std::string label;
    /// Makes a new effect at every call, for targets of which this one is the first. Null if it cannot.
    std::function<std::shared_ptr<EntityEffect>(const GameplayEntity& firstTarget)> make;
};

/// In the order of the panel's buttons.
std::vector<EffectRecipe> EffectRecipes();

} // namespace Kestrun::Debugs
