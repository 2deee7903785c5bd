/*
 * Fills the card that sells one hero's cards with a die as a bonus. Set keeps the hero it showed,
 * so that CheckDetails can open that hero later, while the die is left to the weapon section.
 */
#include "shop/view/offer_variants/SpecialOfferVariantHero.h"

#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {

void SpecialOfferVariantHero::Set(const SpecialOffer& offer) {
    SpecialOfferVariant::Set(offer);

    const auto heroes = HeroesOf(offer);
    // Only the first hero counts. An offer without one clears the hero of an earlier Set, so index
    // 0 then opens nothing.
    hero = heroes.empty() ? Ref<Hero>() : heroes.front();
    heroGroup->SetActive(hero != nullptr);
    if (hero)
        heroDisplay.InitWithTitle(*hero, offer, hero->NameTranslation() + "\n<size=135%>Level Up Booster!");
    // On null, ShowDie has already hidden the section, so its texts are left alone.
    if (const Ref<Die> die = weapon.ShowDie(offer, 0)) {
        weapon.title->SetText(fmt::format("Bonus!\n<size=75%>{}\npower up!", die->NameTranslation()));
        weapon.reward->SetText(DieRewardText(offer, 0, IconSide::After));
    }
}

void SpecialOfferVariantHero::CheckDetails(int index) const {
    if (index > 0)
        weapon.CheckDetails();
    else if (hero)
        ShowHeroDetails(*hero);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
