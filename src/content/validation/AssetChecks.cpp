/*
 * Reports gaps between the content tables and the pictures, effects and sounds that go with them.
 * Lookups mostly start from an enum value or a content row and ask the asset side for the matching
 * entry; what is missing is added to the checker as a mistake, and the walk goes on. The functions
 * share no state beyond the table instances they read, so their order among themselves does not
 * matter.
 */
#include "content/ContentDice.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsHeroes.h"
#include "content/assets/AssetsShop.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "content/assets/AssetsWorlds.h"
#include "content/validation/Checker.h"
#include "core/audio/GameSoundsSO.h"

namespace Content {
namespace {

// Starts from fixed pairs and adds a pair with None for each action that has a sprite name, so an
// action without one is not asked for an icon here.
void CheckSideIcons(const Checker& check, const AssetsDice::AssetDie& die) {
    using enum DieActionType;
    std::vector<std::pair<DieActionType, DieActionType>> sides{
        {None, None}, {Damage, Damage}, {RegenStamina, Shield}, {Shield, Damage}};
    for (const auto& action : ContentDice::Instance().actionTypes) {
        if (!action.actionSpriteName.empty())
            sides.emplace_back(action.type, None);
    }
    for (const auto& [first, second] : sides)
        check.Expect(bool(die.GetSideIconSprite(first, second)), "there is no icon for {} with {}", first, second);
}

} // namespace

void CheckDiceAssets(const Checker& check) {
    const AssetsDice& assets = AssetsDice::Instance();
    for (const DieType type : EnumValues<DieType>) {
        if (type != DieType::None)
            check.Exists(assets.GetDieAsset(type), "die type", type);
    }
    for (const auto& die : assets.diceAssets)
        CheckSideIcons(check.Row("die type", die.dieType), die);
    // The gray die is a field outside diceAssets, so the loop above does not reach it; its row is
    // called gray instead of by a die type.
    CheckSideIcons(check.Row("die type", "gray"), assets.grayDie);
}

void CheckHeroAssets(const Checker& check) {
    const AssetsHeroes& assets = AssetsHeroes::Instance();
    for (const auto& card : ContentHeroes::Instance().heroCards)
        check.Exists(assets.GetHeroTierAsset(card.cardTier), "card tier", card.cardTier);

    // One less than the size of the enum: 4 values would call for exactly 3 sprites. A new stance
    // therefore needs a new portrait too.
    constexpr std::size_t stances = EnumValues<VizagoStanceType>.size() - 1;
    check.Expect(assets.vizagoStancePortraitSprites.size() == stances, "there must be {} stance portraits", stances);
}

void CheckShopAssets(const Checker& check) {
    const AssetsShop& assets = AssetsShop::Instance();
    for (const auto& chest : ContentShop::Instance().chests) {
        const std::string& key = chest.chestSpriteID;
        check.Expect(assets.GetChestClosedSprite(key) && assets.GetChestOpenedSprite(key),
                     "chest {} lacks a closed or an opened picture \"{}\"", chest.chestID, key);
    }
}

void CheckWorldAssets(const Checker& check) {
    for (const WorldID worldID : EnumValues<WorldID>)
        check.Exists(AssetsWorlds::Instance().GetWorldAsset(worldID), "world", worldID);
}

void CheckVfxAssets(const Checker& check) {
    const AssetsVfxTemplates& effects = AssetsVfxTemplates::Instance();
    const std::pair<std::string_view, const std::vector<std::string>&> played[] = {
        {"damage", effects.damage},     {"shieldDamage", effects.shieldDamage}, {"shieldBreak", effects.shieldBreak},
        {"gainHeal", effects.gainHeal}, {"gainStamina", effects.gainStamina},   {"shackle", effects.shackle},
        {"venom", effects.venom},
    };
    for (const auto& [name, templates] : played)
        check.Expect(!templates.empty(), "{} needs a template", name);
}

void CheckSounds(const Checker& check) {
    for (const WorldID worldID : EnumValues<WorldID>) {
        const auto* const music = Kestrun::GameSoundsSO::Instance().GetWorldTracks(worldID);
        // A world without a track entry fails like one with an empty list. The null test must stay
        // first, as the right side dereferences music.
        check.Expect(music && !music->BattleTracks().empty(), "world {} has no battle track", worldID);
    }
}

} // namespace Content
