#pragma once

#include "screens/heroes/info/HeroTierLabels.h"

namespace Engine {
class Button;
}

namespace Kestrun {

class HeroData;

/// One tier of a hero: what it gives, and until it is bought, its price in copies and soft currency.
class HeroUpgradeRow final : public Component {
public:
    void SetHero(HeroData& data, const ContentHeroes::ParsedHeroTier& tier);
    void Refresh();
    /// Tests only the price; that tiers are bought in order is up to the button's state.
    void BuyBtnClick();

    int HeroTier() const { return heroTierContent->tierID; }
    int DuplicateTier() const { return heroTierContent->duplicateTier; }

    /// Both are raised at the end of a purchase, in this order. The second is for the tutorials.
    Event<> OnUpgrade;
    Event<> OnClick;

    Ref<Image> starFill;
    Ref<Image> background;
    Ref<Image> border;
    Ref<Text> tierText;
    HeroTierLabels tierLabels;
    Ref<Button> buyBtn;
    Ref<Node> boughtSection;
    /// In place of a price on the first tier: where it comes from.
    Ref<Node> firstCopyNote;
    Ref<Text> costText;
    Ref<Text> costSoftText;

private:
    void OnStart() override;

    void ShowBought() const;
    void ShowForSale() const;

    const ContentHeroes::ParsedHero* heroContent = nullptr;
    const ContentHeroes::ParsedHeroTier* heroTierContent = nullptr;
    HeroData* heroData = nullptr;
};

} // namespace Kestrun
