/*
 * Turns action types and target kinds into translated text. A description takes its translation ID
 * from the content row for the action type and fills in one argument, which DescriptionArgument
 * picks. The two target lookups go straight from an enum value to a translation key and need no
 * content row.
 */
#include "battle/actions/DieAction.h"
#include "content/ContentConstants.h"
#include "content/ContentDice.h"
#include "data/heroes/HeroManager.h"
#include "localization/LocalizationManager.h"

namespace Kestrun::Gameplay {
namespace {

FormatArgument DescriptionArgument(DieActionType type, int actionValue) {
    using enum DieActionType;
    switch (type) {
    case Stance1:
    case Stance2:
    case Stance3:
    // The stance's number comes from the hero's data, so actionValue has no influence on this
    // text.
    case Stance4: return HeroManager::Instance()->GetHero(HeroID::vizago)->PassiveValues().at(0);
    // Shows the multiplier itself, not the damage that it gives with the current shield.
    case ShieldDamage: return ContentConstants::Instance().bitingShieldMultiplier;
    case BuffLeech:
    // A zero becomes empty text, so the sentence shows no "0"; a value of 2 is shown as 2.
    case DebuffShackle: return actionValue != 0 ? FormatArgument(actionValue) : FormatArgument("");
    default: return actionValue;
    }
}

} // namespace

std::string DieAction::GetActionDescription(DieActionType type, int actionValue) {
    const auto& row = Required(ContentDice::Instance().GetActionType(type), "action type {}", EnumName(type));
    return Translate(row.descTranslationID, DescriptionArgument(type, actionValue));
}

std::string DieAction::GetDieSideTargetTranslation(TargetType targetType) {
    switch (targetType) {
    case TargetType::Self: return Translate("combat_target_self");
    case TargetType::Single: return Translate("combat_target_single");
    case TargetType::MultiLeft: return Translate("combat_target_multileft");
    case TargetType::MultiRight: return Translate("combat_target_multiright");
    case TargetType::All: return Translate("combat_target_all");
    // An unlisted value gives an empty string instead of a missing key.
    default: return {};
    }
}

std::string DieAction::GetTargetEntityTranslation(TargetEntityType entityType) {
    switch (entityType) {
    case TargetEntityType::Any: return Translate("combat_target_entity_any");
    case TargetEntityType::Hero: return Translate("combat_target_entity_hero");
    case TargetEntityType::Enemy: return Translate("combat_target_entity_enemy");
    case TargetEntityType::HeroDie: return Translate("combat_target_entity_herodie");
    case TargetEntityType::EnemyDie: return Translate("combat_target_entity_enemydie");
    default: return {};
    }
}

} // namespace Kestrun::Gameplay
