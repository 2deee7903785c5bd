#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class GrayableGraphic;
class HeroData;
class PulsatingUIElement;
class RarityTabController;

/// A hero's card: portrait, name, level and copies. It follows the hero's tier and copies by itself.
class HeroScreenHeroItemView final : public Component {
public:
    /// Binds the card, also while it is inactive or bound to another hero.
    void Init(const ContentHeroes::ParsedHero& hero);
    /// None before `Init`.
    const ContentHeroes::ParsedHero* HeroContent() const { return heroContent; }

    void SetTier(int tier);
    void Refresh();
    /// While the card is hidden: shows a hero that has a record as binding would, so that its texts can be typeset
    /// before then, but neither selects the tab of its copies, which moves, nor follows the hero. `Init` binds it later
    /// and finds little left to change.
    void FillAhead(const ContentHeroes::ParsedHero& hero);
    /// The indicator pulses only if that is this card's hero, and it can be merged or upgraded.
    void RefreshIndicator(HeroID heroID, bool canUpgrade);

    // For the tutorials. The card of a hero who is not owned can still be tapped.
    void ShouldLock(bool lock);
    void ShouldShowTutorialHand(bool show) { tutorialHand->SetActive(show); }

    Event<> OnClick;

    Ref<Image> heroAvatarImage;
    Ref<Image> heroBorderImage;
    Ref<Text> heroNameText;
    Ref<Button> button;
    Ref<Node> lockImage;
    Ref<PulsatingUIElement> pulsatingUIElement;
    Ref<Text> levelLabel;
    Ref<Node> padlock;
    std::vector<Ref<GrayableGraphic>> grayableGraphics;
    /// The tint of those graphics while the hero is locked.
    Color lockedColor;
    Ref<RarityTabController> rarityTabController;
    Ref<Node> tutorialHand;
    Ref<Node> indicator;
    /// Set it in the layout of a screen on which heroes cannot be upgraded.
    bool disabledIndicator = false;

private:
    void OnEnable() override;

    /// The name of the hero's character, if the world has it.
    void ShowName(const ContentHeroes::ParsedHero& hero);
    void ShowTier(HeroData& data, int tier, bool selectCopies);
    void ShowLocked(bool locked);
    void RecomputeIndicator();

    HeroData* heroData = nullptr;
    const ContentHeroes::ParsedHero* heroContent = nullptr;
    Subscription tierChanges;
    Subscription copiesChanges;
};

} // namespace Kestrun
