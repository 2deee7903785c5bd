#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {
class Hero;
} // namespace Kestrun

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// The hero cards of one tier in an offer.
struct SpecialOfferDuplicateReward {
    Ref<Node> group;
    Ref<Image> image;
    Ref<Text> amountLabel;
    /// Optional.
    Ref<Text> tierLabel;
};

/// A hero's portrait, name and cards.
struct HeroDisplay {
    /// Slots beyond the offer's tiers are hidden.
    void Init(const Hero& hero, const SpecialOffer& offer, bool newLineInHeroTitle) const;
    /// The same with a title of the caller's, which the name is not set in first, so that a title set again to what it
    /// shows stays as it is.
    void InitWithTitle(const Hero& hero, const SpecialOffer& offer, std::string title) const;

    Ref<Image> heroImage;
    /// Optional.
    Ref<Text> heroTitle;
    std::vector<SpecialOfferDuplicateReward> heroRewards;
};

/// The layout for one particular number of heroes.
class HeroesVariantDisplay final : public Component {
public:
    /// Does nothing for any other number.
    void Init(const std::vector<Ref<Hero>>& heroes, const SpecialOffer& offer) const;

    std::vector<HeroDisplay> heroDisplays;
    /// Breaks a name after each comma.
    bool newLineInHeroTitle = false;
};

/// Those of the heroes drawn for the offer that exist.
std::vector<Ref<Hero>> HeroesOf(const SpecialOffer& offer);
std::string GetTierName(int tier);
/// Opens the heroes page at this hero.
void ShowHeroDetails(const Hero& hero);

} // namespace Kestrun::UI::MainMenu::SpecialOffers
