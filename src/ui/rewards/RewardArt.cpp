/*
 * Finds hero and copies pictures in the content tables, and answers a missing row with a log entry
 * and the fallback sprite, so that callers need no error path.
 */
#include "ui/rewards/RewardArt.h"

#include "content/ContentWorld.h"
#include "content/assets/AssetsHeroes.h"

namespace Kestrun::RewardArt {

namespace {

// The member pointer picks the field, so the small and the big icon share one lookup and one
// failure path.
Sprite TierPicture(int duplicateTier, Sprite AssetsHeroes::AssetHeroTier::* picture) {
    const auto& art = AssetsHeroes::Instance();
    if (const auto* tier = art.GetHeroTierAsset(duplicateTier))
        return tier->*picture;
    Log::Error("Duplicate tier {} has no art", duplicateTier);
    return art.fallbackSprite;
}

} // namespace

Sprite HeroPortrait(HeroID heroID) {
    // Characters are looked up by the enumerator's name, so the two must stay equal.
    if (const auto* character = ContentWorld::Instance().GetCharacter(EnumName(heroID)))
        return character->portraitSprite;
    Log::Error("Hero {} has no character", EnumName(heroID));
    return AssetsHeroes::Instance().fallbackSprite;
}

Sprite CopiesIcon(int duplicateTier) {
    return TierPicture(duplicateTier, &AssetsHeroes::AssetHeroTier::copiesIcon);
}

Sprite BigCopiesIcon(int duplicateTier) {
    return TierPicture(duplicateTier, &AssetsHeroes::AssetHeroTier::bigCopiesIcon);
}

} // namespace Kestrun::RewardArt
