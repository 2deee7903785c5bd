/*
 * Fills the battle tooltip's three pages, for a die side, a combatant and a spell. Texts are
 * written at the moment of the call, so a later change in the battle needs another call to show.
 */
#include "battle_view/tooltips/TooltipContents.h"

#include "battle/actions/DieAction.h"
#include "battle/dice/DieSide.h"
#include "battle/effects/EntityEffect.h"
#include "battle/entities/GameplayEntity.h"
#include "battle/spells/SpellAction.h"
#include "battle_view/tooltips/DescriptionSlots.h"
#include "battle_view/tooltips/DieSideDescription.h"
#include "data/spells/Spell.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {
namespace {

// Single and All against an enemy are named by their shape alone. Other pairs add the entity after
// a space, so Single on another entity type reads as shape, then entity.
std::string TargetText(TargetType target, TargetEntityType entity) {
    if (target == TargetType::None && entity == TargetEntityType::None)
        return {};
    std::string shape = DieAction::GetDieSideTargetTranslation(target);
    if ((target == TargetType::Single || target == TargetType::All) && entity == TargetEntityType::Enemy)
        return shape;
    return fmt::format("{} {}", shape, DieAction::GetTargetEntityTranslation(entity));
}

} // namespace

void DieSideTooltipContent::SetDieSide(const DieSide& side) {
    dieSideDescription->SetSide(side);
    costText->SetText(fmt::format("{} {}", Translate("dice_stamina_cost"), side.StaminaCost()));
    targetTypeText->SetText(TargetText(side.TargetType(), side.TargetEntityType()));
}

void EntityTooltipContent::SetEntity(GameplayEntity& entity) {
    nameText->SetText(entity.Name());
    DescriptionSlots rows(descriptions, 0);
    // The passive goes first and counts as a row, so a hero does not get the "no effect" row even
    // without status effects. RemoveShield is passed over and does not count.
    if (const HeroEntity* hero = entity.AsHero())
        rows.Add([&](auto& row) { row.SetPassive(*hero); });
    for (const auto& effect : entity.EffectList()) {
        if (effect->Type() != EntityEffectType::RemoveShield)
            rows.Add([&](auto& row) { row.SetEffect(*effect); });
    }
    if (rows.IsEmpty())
        rows.Add([](auto& row) { row.SetNoEffect(); });
}

void SpellTooltipContent::SetSpell(const Spell& spell) {
    icon->SetSprite(spell.SpellContent().spellIconSprite);
    nameText->SetText(spell.Name());
    // The action is made just to ask for its description and is not kept here.
    descriptionText->SetText(SpellAction::CreateSpellAction(spell.SpellID())->Description());
}

} // namespace Kestrun
