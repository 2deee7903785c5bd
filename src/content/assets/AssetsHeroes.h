#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/CharacterEnums.h"

#include <vector>

namespace Content {

/// How hero tiles and the tiers of hero cards look.
class AssetsHeroes : public AssetsScriptable<AssetsHeroes> {
public:
    struct AssetHeroTier {
        int heroTier = 0;
        Engine::Sprite border;
        Engine::Sprite upgradeBorder;
        Engine::Sprite upgradeBackground;
        Engine::Sprite upgradeStar;
        Engine::Sprite copiesIcon;
        Engine::Sprite bigCopiesIcon;

        void Describe(Archive& archive);
    };

    Engine::Sprite defaultBackground;
    Engine::Sprite shopBackground;
    Engine::Sprite uiSelectionBackground;
    Engine::Sprite uiSelectionBorder;
    Engine::Sprite uiUpgradeBackground;
    Engine::Sprite uiUpgradeBorder;
    std::vector<AssetHeroTier> heroTiersAssets;
    /// Four, in stance order.
    std::vector<Engine::Sprite> vizagoStancePortraitSprites;
    Engine::Sprite fallbackSprite;

    /// Null for a tier that has no record.
    const AssetHeroTier* GetHeroTierAsset(int heroTier) const;
    /// Throws for `None`.
    Engine::Sprite GetVizagoStancePortraitSprite(VizagoStanceType stance) const;

    void Describe(Archive& archive);
};

} // namespace Content
