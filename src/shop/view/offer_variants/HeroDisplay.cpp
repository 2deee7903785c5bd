/*
 * Fills portraits, names and card counts into displays that were built beforehand. HeroesOf turns
 * the offer's drawn ids into heroes, and a HeroesVariantDisplay whose size matches their number
 * passes each on to a HeroDisplay, which reads the tiers and amounts from the offer's content.
 */
#include "shop/view/offer_variants/HeroDisplay.h"

#include "data/heroes/HeroManager.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "ui/menu/MenuController.h"
#include "ui/rewards/RewardArt.h"

#include <utility>

namespace Kestrun::UI::MainMenu::SpecialOffers {
namespace {

// The comma stays on its line: "A,B" becomes "A," over "B".
std::string BrokenAfterCommas(std::string_view name) {
    std::string lines;
    for (const char letter : name) {
        lines += letter;
        if (letter == ',')
            lines += '\n';
    }
    return lines;
}

} // namespace

void HeroDisplay::Init(const Hero& hero, const SpecialOffer& offer, bool newLineInHeroTitle) const {
    InitWithTitle(hero, offer, newLineInHeroTitle ? BrokenAfterCommas(hero.NameTranslation()) : hero.NameTranslation());
}

void HeroDisplay::InitWithTitle(const Hero& hero, const SpecialOffer& offer, std::string title) const {
    heroImage->SetSprite(RewardArt::HeroPortrait(hero.HeroID()));
    if (heroTitle)
        heroTitle->SetText(std::move(title));

    const auto& row = offer.Content();
    for (std::size_t i = 0; i < heroRewards.size(); ++i) {
        const SpecialOfferDuplicateReward& slot = heroRewards[i];
        // Tiers and amounts are parallel lists, and a slot needs both: three tiers with two
        // amounts fill two slots.
        slot.group->SetActive(i < row.heroTiers.size() && i < row.heroAmounts.size());
        // This is the slot's own flag, so it can be filled while the whole variant is still
        // hidden.
        if (!slot.group->IsActiveSelf())
            continue;
        slot.image->SetSprite(RewardArt::CopiesIcon(row.heroTiers[i]));
        slot.amountLabel->SetText(fmt::format("+{}", row.heroAmounts[i]));
        if (slot.tierLabel)
            slot.tierLabel->SetText(GetTierName(row.heroTiers[i]) + "\nCards");
    }
}

void HeroesVariantDisplay::Init(const std::vector<Ref<Hero>>& heroes, const SpecialOffer& offer) const {
    if (heroes.size() != heroDisplays.size())
        return;
    for (std::size_t i = 0; i < heroes.size(); ++i)
        heroDisplays[i].Init(*heroes[i], offer, newLineInHeroTitle);
}

// Ids without a hero are skipped, so the list can be shorter than the offer's, with later heroes
// moved up.
std::vector<Ref<Hero>> HeroesOf(const SpecialOffer& offer) {
    std::vector<Ref<Hero>> heroes;
    for (const HeroID id : offer.State().hero) {
        if (Ref<Hero> hero = HeroManager::Instance()->GetHero(id))
            heroes.push_back(std::move(hero));
        else
            Log::Warning("Offer {} shows hero {}, who does not exist.", offer.Id(), static_cast<int>(id));
    }
    return heroes;
}

std::string GetTierName(int tier) {
    switch (tier) {
    case 1: return "Common";
    case 2: return "Uncommon";
    case 3: return "Rare";
    case 4: return "Epic";
    // Taken for 5 and for any other number outside 1 to 4, 0 included.
    default: return "Legendary";
    }
}

void ShowHeroDetails(const Hero& hero) {
    *HeroScreenUI::StartingHeroTsv = &hero.HeroContent();
    // Comes last, since the page is told its hero through the static set above.
    MenuController::Instance()->OpenHeroScreen();
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
