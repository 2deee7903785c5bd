/*
 * Binds the hero art table to its field names and answers two lookups: a tier's record is searched
 * by number, while a stance's portrait is taken by position. Both read lists that stay empty until
 * an archive fills them through `Describe`.
 */
#include "content/assets/AssetsHeroes.h"

#include "utility/collections/Collections.h"

namespace Content {

void AssetsHeroes::AssetHeroTier::Describe(Archive& archive) {
    archive.Field("heroTier", heroTier);
    archive.Field("border", border);
    archive.Field("upgradeBorder", upgradeBorder);
    archive.Field("upgradeBackground", upgradeBackground);
    archive.Field("upgradeStar", upgradeStar);
    archive.Field("copiesIcon", copiesIcon);
    archive.Field("bigCopiesIcon", bigCopiesIcon);
}

const AssetsHeroes::AssetHeroTier* AssetsHeroes::GetHeroTierAsset(int heroTier) const {
    return FindBy(heroTiersAssets, &AssetHeroTier::heroTier, heroTier);
}

Sprite AssetsHeroes::GetVizagoStancePortraitSprite(VizagoStanceType stance) const {
    // `Stance1` is 0 and `Stance4` is 3, so they index directly. `None` is -1, which the cast
    // turns into a huge index that `at` rejects.
    return vizagoStancePortraitSprites.at(static_cast<std::size_t>(stance));
}

void AssetsHeroes::Describe(Archive& archive) {
    archive.Field("defaultBackground", defaultBackground);
    archive.Field("shopBackground", shopBackground);
    archive.Field("uiSelectionBackground", uiSelectionBackground);
    archive.Field("uiSelectionBorder", uiSelectionBorder);
    archive.Field("uiUpgradeBackground", uiUpgradeBackground);
    archive.Field("uiUpgradeBorder", uiUpgradeBorder);
    archive.Field("heroTiersAssets", heroTiersAssets);
    archive.Field("vizagoStancePortraitSprites", vizagoStancePortraitSprites);
    archive.Field("fallbackSprite", fallbackSprite);
}

} // namespace Content
