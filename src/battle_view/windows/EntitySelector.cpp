/*
 * Turns lists of heroes, enemies or hero records into one kind of selectee for the pager. The
 * public SetEntities overloads all end in Start, where the type of the handle picks the matching
 * Wrap.
 */
#include "battle_view/windows/EntitySelector.h"

#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "ui/rewards/ItemView.h"

namespace Kestrun {
namespace {

EntitySelectee Wrap(GameplayEntity* entity) {
    return {.entity = entity};
}

EntitySelectee Wrap(const HeroData* hero) {
    return {.heroData = hero};
}

} // namespace

template <class Handle>
void EntitySelector::Start(const std::vector<Handle>& handles, const Handle& selected) {
    std::vector<Selectee> list;
    list.reserve(handles.size());
    for (const Handle& handle : handles)
        list.push_back(Wrap(handle));
    // The selected one is wrapped in the same way as the list, so that it compares equal to its
    // entry there.
    SetObjects(std::move(list), Wrap(selected));
    // Must follow SetObjects, which sets the current object that the tile is to show.
    SetDieView(GetCurrentObject());
}

void EntitySelector::SetEntities(const std::vector<Ref<HeroEntity>>& heroes, HeroEntity& selected) {
    Start(heroes, Ref<HeroEntity>(selected));
}

void EntitySelector::SetEntities(const std::vector<Ref<EnemyEntity>>& enemies, EnemyEntity& selected) {
    Start(enemies, Ref<EnemyEntity>(selected));
}

void EntitySelector::SetEntities(const std::vector<const HeroData*>& heroes, const HeroData& selected) {
    Start(heroes, &selected);
}

void EntitySelector::SetDieView(const Selectee& selectee) {
    if (selectee.entity)
        itemView->SetEntity(*selectee.entity);
    else if (selectee.heroData)
        itemView->SetHero(*selectee.heroData);
}

} // namespace Kestrun
