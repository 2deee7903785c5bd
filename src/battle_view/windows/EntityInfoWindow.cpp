/*
 * Fills the window with a hero's record, a hero in battle or an enemy. Each Init wraps its subject
 * in a typed collection through Open, together with the method that can show it. From then on both
 * the first fill and the pager's steps go through ShowEntity with an index, the collection and
 * that method. A fill clears the old effect rows first and raises OnEntityChanged last, so
 * listeners find the finished content.
 */
#include "battle_view/windows/EntityInfoWindow.h"

#include "battle/effects/EntityEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/tooltips/EffectDescription.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/rewards/ItemView.h"
#include "ui/widgets/ObjectSelection.h"

namespace Kestrun {
namespace {

std::string OutOf(int value, int maximum) {
    return fmt::format("{} / {}", value, maximum);
}

} // namespace

template <class Handle, class Entity>
void EntityInfoWindow::Open(std::vector<Handle> entities, const Handle& selected,
                            void (EntityInfoWindow::*show)(const Entity&)) {
    // Has to exist before the calls below, which all read from it. A selected entity that is
    // missing from the list is added at the end: with three others the count is 4 and its index 3.
    entityCollection = std::make_unique<EntityCollection<Handle>>(
        std::move(entities), selected, [this, show](const Handle& entity) { (this->*show)(*entity); });
    ShowEntity(GetSelectedEntityIndex());
    pager->SetActive(GetEntitiesCount() > 1);
    TryToOpenWindow();
}

void EntityInfoWindow::Init(const ContentHeroes::ParsedHero& hero) {
    const HeroData* record = &GameData::GetHeroData(hero.heroID);
    // Handle is deduced from the second argument alone, since a braced list can't supply it. The
    // collection keeps this pointer, so the record must outlive it.
    Open({record}, record, &EntityInfoWindow::ShowHeroData);
}

void EntityInfoWindow::Init(HeroEntity& hero) {
    const Ref<HeroEntity> handle = hero;
    Open({handle}, handle, &EntityInfoWindow::ShowHeroEntity);
}

void EntityInfoWindow::Init(const std::vector<Ref<EnemyEntity>>& enemies, EnemyEntity& selected) {
    Open(enemies, Ref<EnemyEntity>(selected), &EntityInfoWindow::ShowEnemyEntity);
}

void EntityInfoWindow::OnLateUpdate() {
    // A loss shifts the indexes: if the first of three enemies goes while the third is shown, its
    // index drops from 2 to 1 and the pager has to follow.
    if (entityCollection->DropGone())
        pager->CatchUp();
}

void EntityInfoWindow::ShowHeroData(const HeroData& record) {
    const Hero& hero = *HeroManager::Instance()->GetHero(record.HeroID());
    ClearEffects();
    entityName->SetText(hero.NameTranslation());
    // A hero that is still locked shows what it will start with.
    if (const auto* tier = hero.HeroContent().GetHeroTier(std::max(1, record.UnlockedTier()))) {
        healthValue->SetText(std::to_string(tier->heroHealth));
        staminaValue->SetText(std::to_string(tier->heroStamina));
        ShowMana(std::to_string(tier->heroMana));
    }
    CreateEffectDesc().SetPassive(hero);
    entityView->SetHero(record);
    OnEntityChanged.Raise();
}

void EntityInfoWindow::ShowHeroEntity(const HeroEntity& hero) {
    ClearEffects();
    // Comes before the status effects are added, so the passive heads the list.
    CreateEffectDesc().SetPassive(hero);
    ShowMana(OutOf(hero.CurrentMana(), hero.MaxMana()));
    ShowEntity(hero);
}

void EntityInfoWindow::ShowEnemyEntity(const EnemyEntity& enemy) {
    ClearEffects();
    HideMana();
    ShowEntity(enemy);
}

void EntityInfoWindow::ShowEntity(const GameplayEntity& entity) {
    entityName->SetText(entity.Name());
    healthValue->SetText(OutOf(entity.Health(), entity.MaxHealth()));
    staminaValue->SetText(OutOf(entity.Stamina(), entity.MaxStamina()));
    entityView->SetEntity(entity);

    auto effects = entity.EffectList();
    // Moves the unique effects to the front and keeps the order within both groups: A, unique B,
    // C, unique D becomes B, D, A, C.
    std::ranges::stable_partition(
        effects, [](const auto& effect) { return effect->EffectPurpose() == EntityEffectPurpose::Unique; });
    for (const auto& effect : effects) {
        if (effect->Type() != EntityEffectType::RemoveShield)
            CreateEffectDesc().SetEffect(*effect);
    }
    OnEntityChanged.Raise();
}

EffectDescription& EntityInfoWindow::CreateEffectDesc() {
    // A divider goes before each row but the first, so three rows make five nodes.
    if (!effectNodes.empty())
        effectNodes.emplace_back(dividerPrefab.Instantiate(*effectsDescriptionsParent));
    EffectDescription& row = effectDescriptionPrefab.Instantiate(*effectsDescriptionsParent);
    effectNodes.emplace_back(row.GetNode());
    return row;
}

void EntityInfoWindow::ClearEffects() {
    // The list is emptied before the first node is destroyed, and the next row therefore starts
    // without a divider.
    for (const auto& node : std::exchange(effectNodes, {}))
        node->Destroy();
}

void EntityInfoWindow::ShowMana(std::string text) {
    // Brings back what HideMana switched off for an enemy.
    for (const auto& part : manaSectionObjects)
        part->SetActive(true);
    manaValue->SetText(std::move(text));
}

void EntityInfoWindow::HideMana() {
    for (const auto& part : manaSectionObjects)
        part->SetActive(false);
}

} // namespace Kestrun
