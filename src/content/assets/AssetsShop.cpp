/*
 * Picks the shop's pictures from lists and single sprites that `Describe` binds to their field
 * names. Currency icons are chosen by a switch, pack pictures by position and chest pictures by a
 * file name built from the chest's id. The currency and pack getters end in `fallbackSprite` when
 * nothing fits, whereas a chest picture that is not found comes back as an empty sprite, and a
 * missing chest record as null.
 */
#include "content/assets/AssetsShop.h"

#include "content/assets/SpriteName.h"
#include "utility/collections/Collections.h"

namespace Content {
namespace {

// The sign is tested before the size, and `std::ssize` is signed, so a negative index never
// reaches the cast. With three sprites, 0 to 2 pick one, while -1 and 3 give `fallback`.
Sprite SpriteAt(const std::vector<Sprite>& sprites, int index, const Sprite& fallback) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[static_cast<std::size_t>(index)] : fallback;
}

Sprite ChestSprite(const std::vector<Sprite>& sprites, std::string_view chestSpriteID, std::string_view state) {
    // An id of "wood" and the state "closed" look for "dice_101_chest_wood_closed". `FileNameOf`
    // drops the folders first, so the sprites may lie in any folder, but the whole file name has
    // to match.
    const Sprite* const sprite = FindBy(sprites, FileNameOf, fmt::format("dice_101_chest_{}_{}", chestSpriteID, state));
    return sprite ? *sprite : Sprite();
}

} // namespace

void AssetsShop::SpecialOfferAsset::Describe(Archive& archive) {
    archive.Field("tierSquare", tierSquare);
    archive.Field("border", border);
    archive.Field("bottomBar", bottomBar);
}

void AssetsShop::ChestTypeAsset::Describe(Archive& archive) {
    archive.Field("chestType", chestType);
    archive.Field("specialOfferBackground1", specialOfferBackground1);
    archive.Field("specialOfferBackground2", specialOfferBackground2);
    archive.Field("specialOfferBorder", specialOfferBorder);
    archive.Field("specialOfferBorderColor", specialOfferBorderColor);
}

Sprite AssetsShop::GetCurrencyIcon(CurrencyType currency) const {
    switch (currency) {
    case CurrencyType::Soft: return softIcon;
    case CurrencyType::Hard: return hardIcon;
    case CurrencyType::Key: return keyIcon;
    case CurrencyType::DieShards: return dieShardsIcon;
    case CurrencyType::GShards: return dieGlobalShardsIcon;
    default: return fallbackSprite;
    }
}

// Only keys have a larger picture of their own. Soft and hard currency reuse the normal icon, and
// the shards, which `GetCurrencyIcon` knows, get the fallback here.
Sprite AssetsShop::GetCurrencyBigIcon(CurrencyType currency) const {
    switch (currency) {
    case CurrencyType::Soft: return softIcon;
    case CurrencyType::Hard: return hardIcon;
    case CurrencyType::Key: return keyBigIcon;
    default: return fallbackSprite;
    }
}

Sprite AssetsShop::GetCurrencyBackground(CurrencyType currency) const {
    switch (currency) {
    case CurrencyType::Soft: return softBg;
    case CurrencyType::Hard: return hardBg;
    case CurrencyType::Key: return keyBg;
    default: return fallbackSprite;
    }
}

// The index counts within one currency's own list, so 0 is the first soft pack or the first hard
// pack.
Sprite AssetsShop::GetCurrencyPackSprite(CurrencyType currency, int index) const {
    switch (currency) {
    case CurrencyType::Soft: return GetSoftPackSprite(index);
    case CurrencyType::Hard: return GetHardPackSprite(index);
    default: return fallbackSprite;
    }
}

Sprite AssetsShop::GetSoftPackSprite(int index) const {
    return SpriteAt(softPackSprites, index, fallbackSprite);
}

Sprite AssetsShop::GetHardPackSprite(int index) const {
    return SpriteAt(hardPackSprites, index, fallbackSprite);
}

Sprite AssetsShop::GetChestClosedSprite(std::string_view chestSpriteID) const {
    return ChestSprite(chestsSprites, chestSpriteID, "closed");
}

Sprite AssetsShop::GetChestOpenedSprite(std::string_view chestSpriteID) const {
    return ChestSprite(chestsSprites, chestSpriteID, "opened");
}

// The pointer leads into `chestsAssets`, so refilling or resizing that list leaves it dangling.
const AssetsShop::ChestTypeAsset* AssetsShop::GetChestTypeAsset(ChestType chestType) const {
    return FindBy(chestsAssets, &ChestTypeAsset::chestType, chestType);
}

void AssetsShop::Describe(Archive& archive) {
    archive.Field("softIcon", softIcon);
    archive.Field("softBg", softBg);
    archive.Field("hardIcon", hardIcon);
    archive.Field("hardBg", hardBg);
    archive.Field("keyIcon", keyIcon);
    archive.Field("keyBg", keyBg);
    archive.Field("keyBigIcon", keyBigIcon);
    archive.Field("xpIcon", xpIcon);
    archive.Field("dieShardsIcon", dieShardsIcon);
    archive.Field("dieGlobalShardsIcon", dieGlobalShardsIcon);
    archive.Field("softPackSprites", softPackSprites);
    archive.Field("hardPackSprites", hardPackSprites);
    archive.Field("defaultSpecialOffer", defaultSpecialOffer);
    archive.Field("baitSpecialOffer", baitSpecialOffer);
    archive.Field("chestsSprites", chestsSprites);
    archive.Field("chestsAssets", chestsAssets);
    archive.Field("fallbackSprite", fallbackSprite);
}

} // namespace Content
