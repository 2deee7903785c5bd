#pragma once

#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "shop/view/offer_variants/SpecialOfferWeaponSection.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// Shards and experience for one die.
class SpecialOfferVariantWeaponSingle final : public SpecialOfferVariant {
public:
    void Set(const SpecialOffer& offer) override;
    void CheckDetails(int) const override { weapon.CheckDetails(); }

    Ref<Image> backgroundImage;
    SpecialOfferWeaponSection weapon;
};

/// Shards and experience for two dice. Details: 0 is die B, and 1 is die A.
class SpecialOfferVariantWeaponDouble final : public SpecialOfferVariant {
public:
    void Set(const SpecialOffer& offer) override;
    void CheckDetails(int index) const override { (index > 0 ? weaponA : weaponB).CheckDetails(); }

    Ref<Image> backgroundImageA;
    Ref<Image> backgroundImageB;
    SpecialOfferWeaponSection weaponA;
    SpecialOfferWeaponSection weaponB;

private:
    static void SetSection(const SpecialOfferWeaponSection& section, Image& background, const SpecialOffer& offer,
                           std::size_t index);
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
