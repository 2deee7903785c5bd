/*
 * Picks the sprites for dice, their sides, targets and effects. For a side, the two actions are
 * first turned into a fragment of a file name, and the die's own icons are then searched for it.
 * Names of single actions and the purposes of effects come from `ContentDice`, so that table has
 * to be available before these lookups are used. `FillDerived` gives dice without icons the shared
 * set, which the search relies on.
 */
#include "content/assets/AssetsDice.h"

#include "content/ContentDice.h"
#include "content/assets/SpriteName.h"
#include "utility/collections/Collections.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Content {
namespace {

/// The fragment of the name of the icon that shows both actions. Empty when there is no such icon.
std::string_view SideIconFragment(DieActionType first, DieActionType second) {
    using enum DieActionType;
    // The order of the two actions does not matter: Shield with Damage gives the same icon as
    // Damage with Shield.
    const auto are = [&](DieActionType one, DieActionType other) {
        return (first == one && second == other) || (first == other && second == one);
    };
    if (are(None, None))
        return "30_no_effect";
    if (are(Damage, Damage))
        return "27_reckless_strike";
    if (are(RegenStamina, Shield))
        return "11_stamina_shield";
    if (are(Shield, Damage))
        return "11_shield_sword";
    // Two actions that matched no pair above have no joint icon. This also ensures that at most
    // one action is left below.
    if (first != None && second != None)
        return {};

    // Exactly one action is set here, as a pair of `None` has returned above. For `None` and
    // Shield this takes Shield.
    const DieActionType only = first != None ? first : second;
    return Required(ContentDice::Instance().GetActionType(only), "action type {}", only).actionSpriteName;
}

} // namespace

Sprite AssetsDice::AssetDie::GetSideIconSprite(DieActionType firstAction, DieActionType secondAction) const {
    const std::string_view fragment = SideIconFragment(firstAction, secondAction);
    // Has to come before the search, since an empty text is contained in every name and would
    // match the first icon.
    if (fragment.empty())
        return {};
    // The first icon whose file name contains the fragment wins, so the order of `dieSideIcons`
    // counts when several match.
    const auto icon = std::ranges::find_if(dieSideIcons, [fragment](const Sprite& sprite) {
        return StringExtensions::Contains(FileNameOf(sprite), fragment);
    });
    return icon != dieSideIcons.end() ? *icon : Sprite();
}

void AssetsDice::AssetDie::Describe(Archive& archive) {
    archive.Field("dieColorName", dieColorName);
    archive.Field("dieColor", dieColor);
    archive.Field("dieBodyColor", dieBodyColor);
    archive.Field("dieType", dieType);
    archive.Field("dieWallSprite", dieWallSprite);
    archive.Field("dieWallMat", dieWallMat);
    archive.Field("dieSideIcons", dieSideIcons);
    archive.Field("uiBackground1", uiBackground1);
    archive.Field("uiBackground2", uiBackground2);
    archive.Field("uiBackground3", uiBackground3);
}

const AssetsDice::AssetDie* AssetsDice::GetDieAsset(DieType dieType) const {
    return FindBy(diceAssets, &AssetDie::dieType, dieType);
}

Sprite AssetsDice::GetTargetTypeIconSprite(TargetType targetType) const {
    switch (targetType) {
    case TargetType::MultiLeft: return multiLeftTargetSprite;
    case TargetType::MultiRight: return multiRightTargetSprite;
    case TargetType::All: return allTargetSprite;
    default: return {};
    }
}

// Throws for an effect that has no row. A purpose other than Buff or Debuff gets the unique
// background.
Sprite AssetsDice::GetEffectBackground(EntityEffectType effectType) const {
    switch (Required(ContentDice::Instance().GetEntityEffect(effectType), "effect {}", effectType).effectPurpose) {
    case EntityEffectPurpose::Buff: return positiveEffectBackground;
    case EntityEffectPurpose::Debuff: return negativeEffectBackground;
    default: return uniqueEffectBackground;
    }
}

void AssetsDice::Describe(Archive& archive) {
    archive.Field("diceAssets", diceAssets);
    archive.Field("grayDie", grayDie);
    archive.Field("sideIcons", sideIcons);
    archive.Field("multiLeftTargetSprite", multiLeftTargetSprite);
    archive.Field("multiRightTargetSprite", multiRightTargetSprite);
    archive.Field("allTargetSprite", allTargetSprite);
    archive.Field("positiveEffectBackground", positiveEffectBackground);
    archive.Field("negativeEffectBackground", negativeEffectBackground);
    archive.Field("uniqueEffectBackground", uniqueEffectBackground);
    archive.Field("keywordBackground", keywordBackground);
    archive.Field("fallbackSprite", fallbackSprite);
}

void AssetsDice::FillDerived() {
    const auto inheritIcons = [this](AssetDie& die) {
        // A die with icons of its own keeps just those; the shared ones are not merged in. The
        // others get a copy, so a later change to `sideIcons` does not reach them.
        if (die.dieSideIcons.empty())
            die.dieSideIcons = sideIcons;
    };
    std::ranges::for_each(diceAssets, inheritIcons);
    // The gray die is held outside `diceAssets`, so the loop does not cover it.
    inheritIcons(grayDie);
}

} // namespace Content
