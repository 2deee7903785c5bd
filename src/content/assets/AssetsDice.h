#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/ActionEnums.h"
#include "content/enums/DieEnums.h"
#include "content/enums/EffectEnums.h"
#include "content/enums/TargetEnums.h"

#include <string>
#include <vector>

namespace Content {

/// How dice, their targets and status effects look.
class AssetsDice : public AssetsScriptable<AssetsDice> {
public:
    struct AssetDie {
        std::string dieColorName;
        /// Of the numbers on its faces.
        Engine::Color dieColor;
        /// Of the edges between its faces in battle.
        Engine::Color dieBodyColor;
        DieType dieType = DieType::None;
        /// The background of a side in the menus.
        Engine::Sprite dieWallSprite;
        /// The surface of its faces in battle.
        Engine::Sprite dieWallMat;
        /// Searched by file name. A die that lists none has the table's `sideIcons`.
        std::vector<Engine::Sprite> dieSideIcons;
        /// The border of its tiles, their background, and their background in the shop.
        Engine::Sprite uiBackground1;
        Engine::Sprite uiBackground2;
        Engine::Sprite uiBackground3;

        /// The one icon that shows a whole side. None when its two actions have no icon in common.
        Engine::Sprite GetSideIconSprite(DieActionType firstAction, DieActionType secondAction) const;

        void Describe(Archive& archive);
    };

    std::vector<AssetDie> diceAssets;
    AssetDie grayDie;
    std::vector<Engine::Sprite> sideIcons;
    Engine::Sprite multiLeftTargetSprite;
    Engine::Sprite multiRightTargetSprite;
    Engine::Sprite allTargetSprite;
    Engine::Sprite positiveEffectBackground;
    Engine::Sprite negativeEffectBackground;
    Engine::Sprite uniqueEffectBackground;
    Engine::Sprite keywordBackground;
    Engine::Sprite fallbackSprite;

    /// Null for a type that has no record.
    const AssetDie* GetDieAsset(DieType dieType) const;
    const AssetDie* GetGrayDieAsset() const { return &grayDie; }
    /// None for the target types that have no icon.
    Engine::Sprite GetTargetTypeIconSprite(TargetType targetType) const;
    Engine::Sprite GetEffectBackground(EntityEffectType effectType) const;

    void Describe(Archive& archive);

private:
    void FillDerived() override;
};

} // namespace Content
