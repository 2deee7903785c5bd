#pragma once

#include "battle/BattleFwd.h"
#include "ui/widgets/ObjectSelector.h"

namespace Kestrun {

class HeroData;
class ItemView;

/// A combatant or the record of an owned hero; only one of the two is set.
struct EntitySelectee {
    Ref<GameplayEntity> entity{};
    const HeroData* heroData = nullptr;

    bool operator==(const EntitySelectee&) const = default;
};

/// Pages through combatants or heroes. Its tile shows the one that it starts on; a listener decides what a step shows.
class EntitySelector final : public ObjectSelector<EntitySelectee> {
public:
    using Selectee = EntitySelectee;

    void SetEntities(const std::vector<Ref<HeroEntity>>& heroes, HeroEntity& selected);
    void SetEntities(const std::vector<Ref<EnemyEntity>>& enemies, EnemyEntity& selected);
    void SetEntities(const std::vector<const HeroData*>& heroes, const HeroData& selected);
    void SetDieView(const Selectee& selectee);

    Ref<ItemView> itemView;

private:
    template <class Handle>
    void Start(const std::vector<Handle>& handles, const Handle& selected);
};

} // namespace Kestrun
