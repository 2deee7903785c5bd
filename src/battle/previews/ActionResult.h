#pragma once

#include "battle/BattleFwd.h"
#include "battle/previews/EntityChange.h"

#include <vector>

namespace Kestrun::Gameplay {

/// The preview of a die use or a spell: one change for each combatant that it touches. The sums are not capped.
class ActionResult {
public:
    struct Entry {
        Ref<GameplayEntity> entity;
        EntityChange change;
    };

    /// In the order in which the combatants were first touched.
    const std::vector<Entry>& EntityChanges() const { return entries; }
    /// Adds an entry of no change for a combatant that has none.
    EntityChange& GetEntityChange(GameplayEntity& entity);

    void AddEntityChange(GameplayEntity& entity, const EntityChange& change);
    void AddHealthChange(GameplayEntity& entity, int change) { GetEntityChange(entity).AddHealthChange(change); }
    void AddShieldsChange(GameplayEntity& entity, int change) { GetEntityChange(entity).AddShieldChange(change); }
    void AddStaminaChange(GameplayEntity& entity, int change) { GetEntityChange(entity).AddStaminaChange(change); }
    void AddManaChange(GameplayEntity& entity, int change) { GetEntityChange(entity).AddManaChange(change); }

    ActionResult& operator+=(const ActionResult& other);
    friend ActionResult operator+(ActionResult first, const ActionResult& second) { return first += second; }

private:
    std::vector<Entry> entries;
};

} // namespace Kestrun::Gameplay
