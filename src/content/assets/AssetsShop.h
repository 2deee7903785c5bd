/*
 * Declares the shop's art table: sprites held one by one for the currencies, lists for packs and
 * chests, and two looks for special offers. The getters are const and only read these members, so
 * the table must be filled through `Describe` before they give real pictures.
 */
#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/CurrencyType.h"
#include "content/enums/ShopEnums.h"

#include <vector>

namespace Content {

/// How currencies, packs, special offers and chests look.
class AssetsShop : public AssetsScriptable<AssetsShop> {
public:
    struct SpecialOfferAsset {
        Engine::Sprite tierSquare;
        Engine::Sprite border;
        Engine::Sprite bottomBar;

        void Describe(Archive& archive);
    };

    struct ChestTypeAsset {
        // `GlobalShards` is 0, so a record whose type was never set is found as that chest's
        // record.
        ChestType chestType = ChestType::GlobalShards;
        Engine::Sprite specialOfferBackground1;
        Engine::Sprite specialOfferBackground2;
        Engine::Sprite specialOfferBorder;
        Engine::Color specialOfferBorderColor = Engine::Color::White();

        void Describe(Archive& archive);
    };

    Engine::Sprite softIcon;
    Engine::Sprite softBg;
    Engine::Sprite hardIcon;
    Engine::Sprite hardBg;
    Engine::Sprite keyIcon;
    Engine::Sprite keyBg;
    Engine::Sprite keyBigIcon;
    Engine::Sprite xpIcon;
    Engine::Sprite dieShardsIcon;
    Engine::Sprite dieGlobalShardsIcon;
    // The order matters, as a pack is picked by its position here, counted from 0.
    std::vector<Engine::Sprite> softPackSprites;
    std::vector<Engine::Sprite> hardPackSprites;
    SpecialOfferAsset defaultSpecialOffer;
    SpecialOfferAsset baitSpecialOffer;
    /// With the file names "dice_101_chest_<chestSpriteID>_closed" and "..._opened".
    std::vector<Engine::Sprite> chestsSprites;
    // Searched by `chestType`, so the order is free as long as no type comes twice.
    std::vector<ChestTypeAsset> chestsAssets;
    Engine::Sprite fallbackSprite;

    // These give `fallbackSprite` where there is no picture.
    Engine::Sprite GetCurrencyIcon(CurrencyType currency) const;
    Engine::Sprite GetCurrencyBigIcon(CurrencyType currency) const;
    Engine::Sprite GetCurrencyBackground(CurrencyType currency) const;
    Engine::Sprite GetSoftPackSprite(int index) const;
    Engine::Sprite GetHardPackSprite(int index) const;
    Engine::Sprite GetCurrencyPackSprite(CurrencyType currency, int index) const;

    // These give none.
    Engine::Sprite GetChestClosedSprite(std::string_view chestSpriteID) const;
    Engine::Sprite GetChestOpenedSprite(std::string_view chestSpriteID) const;
    // Null for a type that has no record, so check it before reading a colour or sprite.
    const ChestTypeAsset* GetChestTypeAsset(ChestType chestType) const;

    void Describe(Archive& archive);
};

} // namespace Content
