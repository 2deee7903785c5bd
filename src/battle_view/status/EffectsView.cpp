/*
 * Shows effects, or a target type with keywords, as a row of tiles drawn from one pool. Each
 * refresh first calls `ResetPool`, which makes enough tiles and hides them all, and then takes
 * them in pool order through `NextTile`.
 */
#include "battle_view/status/EffectsView.h"

#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/entities/GameplayEntity.h"
#include "content/ContentHeroes.h"
#include "content/assets/AssetsDice.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Kestrun {

void EffectsView::Refresh(const std::vector<std::shared_ptr<EntityEffect>>& effects) {
    // One tile for each effect is enough: the blessing tile is added only if at least one effect
    // was held back from the loop.
    ResetPool(effects.size());
    const auto isUnique = [](const auto& effect) { return effect->EffectPurpose() == EntityEffectPurpose::Unique; };
    std::vector<std::shared_ptr<EntityEffect>> ordered;
    // Two passes over the same list put the unique effects first and keep the given order within
    // both groups.
    std::ranges::copy_if(effects, std::back_inserter(ordered), isUnique);
    std::ranges::remove_copy_if(effects, std::back_inserter(ordered), isUnique);

    // Empty means that no blessing was found, which differs from a sum of 0. `Blessed` 2 and
    // `BlessedAll` 3 end as one tile for `BlessedEffect(5)`.
    std::optional<int> blessing;
    for (const auto& effect : ordered) {
        const EntityEffectType type = effect->Type();
        if (type == EntityEffectType::Blessed || type == EntityEffectType::BlessedAll)
            blessing = blessing.value_or(0) + effect->Value();
        else if (type != EntityEffectType::RemoveShield)
            NextTile().SetEffect(*effect);
    }
    if (blessing)
        NextTile().SetEffect(BlessedEffect(*blessing));
}

void EffectsView::Refresh(TargetType targetType, const std::vector<DieActionKeyword>& keywords) {
    // The extra tile is for the target type.
    ResetPool(keywords.size() + 1);
    if (AssetsDice::Instance().GetTargetTypeIconSprite(targetType))
        NextTile().SetTargetType(targetType);
    for (const DieActionKeyword keyword : keywords) {
        if (keyword != DieActionKeyword::Self)
            NextTile().SetKeyword(keyword);
    }
}

void EffectsView::SetOld(bool state) {
    for (const auto& tile : effectViews)
        tile->SetOld(state);
}

void EffectsView::ResetPool(std::size_t leastSize) {
    while (effectViews.size() < leastSize)
        effectViews.emplace_back(effectViewPrefab.Instantiate(GetNode()));
    for (const auto& tile : effectViews)
        tile->SetActive(false);
    shownCount = 0;
}

EffectView& EffectsView::NextTile() {
    // `at` throws if a refresh takes more tiles than it asked `ResetPool` for.
    EffectView& tile = *effectViews.at(shownCount++);
    tile.SetActive(true);
    return tile;
}

void EntityEffectsView::Refresh(const GameplayEntity& entity) {
    Refresh(entity.EffectList());
}

void EntityEffectsView::InitHero(HeroID heroID) {
    const auto* hero = ContentHeroes::Instance().GetHero(heroID);
    // This tile stays out of `effectViews`, so neither a refresh nor `SetOld` touches it. Each
    // call adds another one.
    effectViewPrefab.Instantiate(GetNode()).Set(AssetsDice::Instance().uniqueEffectBackground,
                                                hero ? hero->pasiveIconSprite : Sprite());
}

} // namespace Kestrun
