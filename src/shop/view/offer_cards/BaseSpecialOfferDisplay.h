#pragma once

#include "shop/view/offer_cards/ISpecialOfferDisplay.h"
#include "shop/view/offer_cards/OfferCountdown.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Kestrun::UI::MainMenu::SpecialOffers {

class SpecialOfferVariant;

/// What all offer cards share: the price, the countdown, the ribbons, and the sparkles over the rewards. Each kind of
/// card chooses the variant that lays the rewards out.
class BaseSpecialOfferDisplay : public Component, public ISpecialOfferDisplay {
public:
    void Init(SpecialOffer& offer) override;
    Node& DisplayNode() const override { return GetNode(); }

    void ActionBuy() const;
    /// What the index means is up to the variant.
    void ActionCheckDetails(int index) const;
    /// Makes the first sparkle ahead, hidden where it is to play, so that the card's first frame on show only shows
    /// it. Should the card's rewards be laid out otherwise by then, it makes that sparkle anew.
    void MakeSparkleAhead();

    Ref<Image> border;
    Ref<Image> barBackground;
    Ref<Text> descLabel;
    OfferCountdown countdown;
    Ref<Text> priceLabel;
    /// A sparkle, anchored at the bottom left of its parent.
    Template<Image> animPrefab;
    /// The card shows what was granted: it keeps its own frame, and does not count down.
    bool rewardMode = false;
    Ref<Node> bestOfferLabel;
    Ref<Node> mostPopularLabel;

protected:
    /// Fills the variant with the offer of the last `Init`, and shows it.
    void ShowVariant(SpecialOfferVariant& variant);

private:
    void OnUpdate() override;
    void RefreshTimer() const;
    void PlaySparkle();
    Image& NewSparkle(Node& box);

    Ref<SpecialOfferVariant> currentVariant;
    /// Made ahead and not played yet.
    Ref<Image> sparkleAhead;
    Ref<SpecialOffer> specialOffer;
    int framesToSparkle = 0;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
