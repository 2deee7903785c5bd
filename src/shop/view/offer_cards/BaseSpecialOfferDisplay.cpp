/*
 * Fills a card from an offer, then keeps its countdown current and plays sparkles over the rewards
 * on each update. `Init` stores the offer that buying and `ShowVariant` dereference, so it has to
 * run before them. Sparkles wait for a variant, as its box is what they are placed in.
 */
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"

#include "content/assets/AssetsShop.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "ui/rewards/ShopClick.h"

#include <utility>

namespace Kestrun::UI::MainMenu::SpecialOffers {
namespace {

constexpr int FramesBetweenSparkles = 15;
constexpr float SparkleSeconds = 1.f;
constexpr float SparkleFadeInSeconds = 0.2f;

} // namespace

void BaseSpecialOfferDisplay::Init(SpecialOffer& offer) {
    specialOffer = offer;
    priceLabel->SetText(offer.GetCostString());
    if (!rewardMode) {
        const auto& art = AssetsShop::Instance().defaultSpecialOffer;
        border->SetSprite(art.border);
        barBackground->SetSprite(art.bottomBar);
    }
    // The caption below reads whether the timer is shown, so the countdown has to decide that
    // first.
    countdown.ShowFor(offer);
    descLabel->SetText(countdown.IsShown() ? "Limited Time Offer" : "Limited Offer");
    bestOfferLabel->SetActive(offer.Content().addonLabel == "best_offer_label");
    mostPopularLabel->SetActive(offer.Content().addonLabel == "most_popular_label");
    RefreshTimer();
}

void BaseSpecialOfferDisplay::ActionBuy() const {
    ShopClick::SetPosition(GetNode().Position());
    SpecialOffersManager::Instance()->MakePurchase(*specialOffer);
}

void BaseSpecialOfferDisplay::ActionCheckDetails(int index) const {
    if (currentVariant)
        currentVariant->CheckDetails(index);
}

void BaseSpecialOfferDisplay::ShowVariant(SpecialOfferVariant& variant) {
    currentVariant = variant;
    variant.Set(*specialOffer);
    variant.SetActive(true);
}

void BaseSpecialOfferDisplay::OnUpdate() {
    if (!specialOffer)
        return;
    RefreshTimer();
    // The counter is tested before it is lowered: set to 15, it lets fifteen updates pass and
    // plays on the sixteenth. It starts at 0, so the first update with a variant plays at once.
    if (currentVariant && framesToSparkle-- <= 0) {
        framesToSparkle = FramesBetweenSparkles;
        PlaySparkle();
    }
}

void BaseSpecialOfferDisplay::RefreshTimer() const {
    if (!rewardMode)
        countdown.Refresh(*specialOffer);
}

void BaseSpecialOfferDisplay::MakeSparkleAhead() {
    if (sparkleAhead || !currentVariant)
        return;
    sparkleAhead = animPrefab.Instantiate(*currentVariant->animBox);
    sparkleAhead->GetNode().SetActive(false);
}

void BaseSpecialOfferDisplay::PlaySparkle() {
    Node& box = *currentVariant->animBox;
    Image& image = NewSparkle(box);
    Node& sparkle = image.GetNode();
    // Positions count from the box's bottom left corner: in a box of 400 by 200, factors of 0.5
    // and 0.25 give (200, 50).
    sparkle.SetAnchoredPosition(box.Size() * Vec2{Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)});
    image.SetAlpha(0.f);
    Tween::Fade(image, 1.f, SparkleFadeInSeconds);
    // The sparkle shrinks for a second and is then destroyed, so several overlap at usual frame
    // rates.
    Tween::Scale(sparkle, 0.f, SparkleSeconds).SetEase(Ease::InQuint).OnComplete([&sparkle] { sparkle.Destroy(); });
}

// The one made ahead is still the last below its box, as only sparkles go there.
Image& BaseSpecialOfferDisplay::NewSparkle(Node& box) {
    // Emptying the field keeps a sparkle from being played twice. If another variant was shown
    // meanwhile, its parent is the wrong box, and it is destroyed and replaced.
    const Ref<Image> ahead = std::exchange(sparkleAhead, {});
    if (ahead && ahead->GetNode().Parent() == &box) {
        ahead->GetNode().SetActive(true);
        return *ahead;
    }
    if (ahead)
        ahead->GetNode().Destroy();
    return animPrefab.Instantiate(box);
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
