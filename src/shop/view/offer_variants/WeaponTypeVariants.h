#pragma once

#include "shop/view/offer_variants/SpecialOfferVariant.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace Kestrun {
class Hero;
class ItemView;
} // namespace Kestrun

namespace Kestrun::UI::MainMenu::SpecialOffers {

class HeroesVariantDisplay;

/// Shards and experience for every die of one type, locked ones included. Details go by the place of the die.
class SpecialOfferVariantWeaponType : public SpecialOfferVariant {
public:
    static std::string GetTypeName(DieType type);

    void Set(const SpecialOffer& offer) override;
    void CheckDetails(int index) const override;

    Ref<Image> backgroundImage;
    Ref<Text> title;
    Ref<Text> reward;
    std::vector<Ref<ItemView>> weaponViews;
    /// By `DieType`.
    std::vector<Ref<Node>> typeSigils;

private:
    void ShowDiceOf(DieType type) const;
};

/// The same, together with the cards of one or more heroes.
class SpecialOfferVariantHeroAndWeapon final : public SpecialOfferVariantWeaponType {
public:
    void Set(const SpecialOffer& offer) override;
    void CheckDetailsForHero(int index) const;

    /// For one hero, for two, and so on.
    std::vector<Ref<HeroesVariantDisplay>> heroesVariants;

private:
    std::vector<Ref<Hero>> heroes;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
