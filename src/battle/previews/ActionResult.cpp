/*
 * Merges changes by combatant, found by address in a linear search.
 */
#include "battle/previews/ActionResult.h"

#include "battle/entities/GameplayEntity.h"

namespace Kestrun::Gameplay {

// The reference points into `entries`, so a later call that adds an entry may leave it dangling.
EntityChange& ActionResult::GetEntityChange(GameplayEntity& entity) {
    for (Entry& entry : entries) {
        if (entry.entity == &entity)
            return entry.change;
    }
    entries.push_back({entity, {}});
    return entries.back().change;
}

void ActionResult::AddEntityChange(GameplayEntity& entity, const EntityChange& change) {
    EntityChange& sum = GetEntityChange(entity);
    sum = sum + change;
}

ActionResult& ActionResult::operator+=(const ActionResult& other) {
    for (const Entry& entry : other.entries) {
        // An entry whose reference is empty has nobody to credit, and is skipped.
        if (entry.entity)
            AddEntityChange(*entry.entity, entry.change);
    }
    return *this;
}

} // namespace Kestrun::Gameplay
