#pragma once

#include "screens/heroes/info/HeroTierLabels.h"

namespace Engine {
class Button;
}

namespace Kestrun {

class HeroData;

/// One tier of a hero: what it gives, and until it is bought, its price in copies and soft currency. Its face, all that
/// it shows, is filled in only when it is shown, so that a hero's details need not spell out every tier before the
/// player has scrolled to it.
class HeroUpgradeRow final : public Component {
public:
    void SetHero(HeroData& data, const ContentHeroes::ParsedHeroTier& tier);
    /// Only while the face is shown; `ShowFace` catches up.
    void Refresh();
    /// Fills the face in for the tier as it stands, and shows it.
    void ShowFace();
    void HideFace() const;
    bool IsFaceShown() const;
    /// Readies ahead what the face needs for a tier of a hero, bought or not: measures how its texts space and has its
    /// pictures read ahead. It shows nothing.
    void ReadyAhead(const ContentHeroes::ParsedHero& hero, const ContentHeroes::ParsedHeroTier& tier) const;
    /// Tests only the price; that tiers are bought in order is up to the button's state.
    void BuyBtnClick();

    int HeroTier() const { return heroTierContent->tierID; }
    int DuplicateTier() const { return heroTierContent->duplicateTier; }

    /// Both are raised at the end of a purchase, in this order. The second is for the tutorials.
    Event<> OnUpgrade;
    Event<> OnClick;

    Ref<Node> face;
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

    void ShowTier();
    void ShowBought() const;
    void ShowForSale() const;

    const ContentHeroes::ParsedHero* heroContent = nullptr;
    const ContentHeroes::ParsedHeroTier* heroTierContent = nullptr;
    HeroData* heroData = nullptr;
};

} // namespace Kestrun
