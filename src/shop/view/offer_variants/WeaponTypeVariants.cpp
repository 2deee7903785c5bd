/*
 * Fills the cards that boost the dice of one type, alone or together with heroes. Set takes the
 * type from the offer's row and derives the tint, the tiles, the texts and the sigil from it; the
 * variant with heroes runs that first and then picks a layout by the number of heroes. The details
 * methods rely on what the last Set left behind, in the tiles and in the list of heroes.
 */
#include "shop/view/offer_variants/WeaponTypeVariants.h"

#include "data/dice/DieManager.h"
#include "data/heroes/Hero.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/view/offer_variants/HeroDisplay.h"
#include "shop/view/offer_variants/SpecialOfferWeaponSection.h"
#include "ui/rewards/ItemView.h"

#include <utility>

namespace Kestrun::UI::MainMenu::SpecialOffers {

std::string SpecialOfferVariantWeaponType::GetTypeName(DieType type) {
    switch (type) {
    case DieType::Hero: return "Hero";
    case DieType::Type_1: return "Strength";
    case DieType::Type_2: return "Dexterity";
    case DieType::Type_3: return "Magic";
    case DieType::Type_4: return "Demonic";
    // A value without a case of its own is named Mind as well.
    default: return "Mind";
    }
}

void SpecialOfferVariantWeaponType::Set(const SpecialOffer& offer) {
    SpecialOfferVariant::Set(offer);
    const DieType type = offer.Content().dieType;
    TintForDieType(*backgroundImage, type);
    ShowDiceOf(type);
    title->SetText(GetTypeName(type) + " armaments power up!");
    // One pair of amounts stands for the whole type, so only index 0 is read.
    reward->SetText(DieRewardText(offer, 0, IconSide::Before));
    // The place in the list is the type's numeric value: a type with the value 2 lights only the
    // third sigil.
    for (std::size_t i = 0; i < typeSigils.size(); ++i)
        typeSigils[i]->SetActive(std::cmp_equal(i, static_cast<int>(type)));
}

void SpecialOfferVariantWeaponType::CheckDetails(int index) const {
    // The cast turns a negative index into a huge one, so at() throws for it just as it does for
    // an index past the end.
    ShowDieDetails(*weaponViews.at(static_cast<std::size_t>(index)));
}

void SpecialOfferVariantWeaponType::ShowDiceOf(DieType type) const {
    std::size_t shown = 0;
    for (const Ref<Die>& die : DieManager::Instance()->DieList()) {
        if (die->DieType() != type)
            continue;
        // Tiles fill in the order of DieList. With 4 tiles, 6 matching dice leave the last 2
        // logged and unseen, while 3 matching dice leave the fourth tile to be hidden below.
        if (shown < weaponViews.size())
            weaponViews[shown++]->SetDie(*die);
        else
            Log::Warning("An offer's card has no tile left for die {}.", die->DieID());
    }
    for (std::size_t i = 0; i < weaponViews.size(); ++i)
        weaponViews[i]->SetActive(i < shown);
}

void SpecialOfferVariantHeroAndWeapon::Set(const SpecialOffer& offer) {
    SpecialOfferVariantWeaponType::Set(offer);
    heroes = HeroesOf(offer);
    for (const auto& layout : heroesVariants) {
        // Two heroes activate the layout with two displays. If no layout has the right count, all
        // of them are inactive.
        layout->SetActive(layout->heroDisplays.size() == heroes.size());
        layout->Init(heroes, offer);
    }
}

void SpecialOfferVariantHeroAndWeapon::CheckDetailsForHero(int index) const {
    ShowHeroDetails(*heroes.at(static_cast<std::size_t>(index)));
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
