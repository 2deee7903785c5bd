#pragma once

#include "battle_view/status/EffectView.h"
#include "content/enums/CharacterEnums.h"

#include <memory>
#include <vector>

namespace Kestrun {

/// A row of icon tiles. Its pool of tiles only grows; those that are not needed are inactive.
class EffectsView : public Component {
public:
    Template<EffectView> effectViewPrefab;

    /// The unique effects first, and both kinds of blessing as one last tile.
    void Refresh(const std::vector<std::shared_ptr<EntityEffect>>& effects);
    /// The target type if it has an icon, then every keyword but `Self`.
    void Refresh(TargetType targetType, const std::vector<DieActionKeyword>& keywords);
    void SetOld(bool state);

private:
    void ResetPool(std::size_t leastSize);
    EffectView& NextTile();

    std::vector<Ref<EffectView>> effectViews;
    std::size_t shownCount = 0;
};

/// The row of a combatant's status effects.
class EntityEffectsView final : public EffectsView {
public:
    using EffectsView::Refresh;
    void Refresh(const GameplayEntity& entity);
    /// Adds a lasting tile for the hero's passive ability.
    void InitHero(HeroID heroID);
};

} // namespace Kestrun
