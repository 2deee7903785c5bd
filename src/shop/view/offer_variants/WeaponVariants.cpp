/*
 * Fills the cards that sell one die or two. In both, a weapon section shows the die, and the die
 * it returns then supplies the name and the type for the tint. The card for two does this once for
 * each side, with index 0 for A and 1 for B.
 */
#include "shop/view/offer_variants/WeaponVariants.h"

#include "data/dice/Die.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferVariantWeaponSingle::Set(const SpecialOffer& offer) {
    SpecialOfferVariant::Set(offer);
    // Without a die the section is hidden, and the background and the texts keep what they had.
    if (const Ref<Die> die = weapon.ShowDie(offer, 0)) {
        TintForDieType(*backgroundImage, die->DieType());
        weapon.title->SetText(fmt::format("Forge weapons faster!\n<size=65%>{} power up!", die->NameTranslation()));
        weapon.reward->SetText(DieRewardText(offer, 0, IconSide::Before));
    }
}

void SpecialOfferVariantWeaponDouble::Set(const SpecialOffer& offer) {
    SpecialOfferVariant::Set(offer);
    SetSection(weaponA, *backgroundImageA, offer, 0);
    SetSection(weaponB, *backgroundImageB, offer, 1);
}

// Works on one side alone, so a missing die hides its own section and leaves the other side as it
// is.
void SpecialOfferVariantWeaponDouble::SetSection(const SpecialOfferWeaponSection& section, Image& background,
                                                 const SpecialOffer& offer, std::size_t index) {
    if (const Ref<Die> die = section.ShowDie(offer, index)) {
        TintForDieType(background, die->DieType());
        section.title->SetText(die->NameTranslation());
        section.reward->SetText(DieRewardText(offer, index, IconSide::Before));
    }
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
