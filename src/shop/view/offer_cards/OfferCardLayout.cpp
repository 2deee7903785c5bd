/*
 * Builds the node trees of the offer cards and of the starter pack banners, and wires their
 * labels, buttons and variants into the display components. `BuildCard` makes what the cards share
 * and hands back the places where each kind adds its own parts. The offer itself comes later,
 * through `Init`, which writes into the members set here, so they all have to be set before it
 * runs.
 */
#include "shop/view/offer_cards/OfferCardLayout.h"

#include "content/assets/AssetsShop.h"
#include "shop/view/offer_cards/SpecialOfferDisplays.h"
#include "shop/view/offer_cards/StarterPackDisplay.h"
#include "shop/view/offer_variants/OfferVariantLayout.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/WidgetLayouts.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {
namespace {

// The header, the bar and the edge leave the rewards their room: of a card 930 by 840, 930 - 2 *
// 26 = 878 across and 840 - 104 - (26 + 140 + 6) = 564 down.
constexpr float HeaderHeight = 104.f;
constexpr float BarHeight = 140.f;
constexpr float Edge = 26.f;

Image& BuildSparkle(Node& box) {
    // The pivot in the middle lets the sparkle shrink towards its own centre, and the bottom left
    // anchor is what `PlaySparkle` counts its random positions from.
    return Kit::Icon(box, "Sparkle", Sprite("dice/spark"), Anchor::BottomLeft(0, 0).Pivot(0.5f, 0.5f).Inset(-18, -18));
}

OfferCountdown BuildCountdown(Node& parent, const Anchor& place) {
    const auto counter = Kit::Counter(parent, "Timer", Sprite("icons/time"), place);
    return {.timerGroup = counter.node, .timerLabel = counter.label};
}

Node& BuildRibbon(Node& bar, std::string name, Sprite sprite, std::string_view textId) {
    Image& ribbon = Kit::Icon(bar, std::move(name), std::move(sprite), Anchor::Left(250, 70).At(8, -2));
    ribbon.SetPatternScale(0.5f);
    Kit::Label(ribbon.GetNode(), "Label", textId, Theme::Small, Anchor::Stretch().Inset(30, 2, 30, 14));
    return ribbon.GetNode();
}

// References into a card just built, for the builder of each kind to add to. They own nothing.
struct CardParts {
    /// All that is for selling, which a card of rewards hides.
    Node& pitch;
    // Lies in the pitch, so whatever is added here is hidden with it on a card of rewards.
    Node& bar;
    VariantPlace rewards;
};

// Sets `rewardMode` before any `Init`, which reads it to decide whether to replace the frame.
CardParts BuildCard(BaseSpecialOfferDisplay& card, CardUse use) {
    Node& node = card.GetNode();
    const auto& rewardArt = AssetsShop::Instance().baitSpecialOffer;
    card.rewardMode = use == CardUse::Reward;
    card.animPrefab = BuildSparkle;

    node.Add<Image>(Kit::SpriteOf(Kit::Toned::Ground, Theme::Tone::Night));
    Node& rewards = Kit::Box(node, "Rewards", Anchor::Stretch().Inset(Edge, HeaderHeight, Edge, Edge + BarHeight + 6));
    // Used twice: for the background, which stays visible on a card of rewards, and for the bar of
    // buttons, which goes with the pitch.
    const Anchor barPlace = Anchor::BottomBand(BarHeight).Inset(Edge, 0).At(0, Edge);
    card.barBackground =
        Kit::Icon(node, "BarBackground", AssetsShop::Instance().defaultSpecialOffer.bottomBar, barPlace);
    // A card of rewards keeps this border. On the others, `Init` puts the default one in its
    // place.
    card.border = Kit::Icon(node, "Border", rewardArt.border, Anchor::Stretch());

    Node& pitch = Kit::Box(node, "Pitch");
    card.descLabel = Kit::Label(pitch, "Caption", Theme::Subtitle.Left(), Anchor::TopLeft(560, 70).At(56, -26));
    card.countdown = BuildCountdown(pitch, Anchor::TopRight(250, 60).At(-50, -32));

    Node& bar = Kit::Box(pitch, "Bar", barPlace);
    card.bestOfferLabel = BuildRibbon(bar, "BestOffer", Sprite("shop/label_best"), "best_offer_label");
    card.mostPopularLabel = BuildRibbon(bar, "MostPopular", Sprite("shop/label_popular"), "most_popular_label");
    card.priceLabel = Kit::PriceButton(bar, "Buy", [&card] { card.ActionBuy(); }, Anchor::Centre(340, 116)).label;

    // The pitch is built even here and only hidden, because `Init` still writes the price, the
    // caption, the countdown and the ribbons.
    if (card.rewardMode) {
        pitch.SetActive(false);
        Kit::Label(node, "Thanks", "offer_reward_caption", Theme::Subtitle, Anchor::TopBand(70).At(0, -26));
    }
    return {pitch, bar, {rewards, card, use}};
}

// The component is added to an empty node first, since the builders then create the card's parts
// below that node and store them in the component.
template <class T>
T& AddCard(Node& parent) {
    return Kit::Box(parent, "OfferCard", Anchor::Centre(OfferCardSize.x, OfferCardSize.y)).Add<T>();
}

// Both banners share this layout and differ only in their two pictures and the pitch text. The
// countdown and the button belong to the component on the banner's own node.
StarterPackDisplay& BuildBanner(Node& parent, Sprite back, Sprite front, std::string_view pitchId) {
    constexpr auto Tone = Theme::Tone::Red;
    Node& node =
        Kit::Icon(parent, "StarterPackBanner", Kit::SpriteOf(Kit::Toned::Ground, Tone), Anchor::MiddleBand(320))
            .GetNode();
    auto& banner = node.Add<StarterPackDisplay>();
    Widgets::BuildShine(Kit::Box(node, "Gloss", Anchor::Stretch(14)), 1000);
    Kit::Icon(node, "Border", AssetsShop::Instance().baitSpecialOffer.border, Anchor::Stretch());

    Node& art = Kit::Box(node, "Art", Anchor::Left(290, 270).At(30, 0));
    BuildRays(art, 290);
    Kit::Icon(art, "Back", std::move(back), Anchor::Centre(160, 160).At(58, 40));
    Kit::Icon(art, "Front", std::move(front), Anchor::Centre(190, 190).At(-40, -24));

    Node& words = Kit::Box(node, "Words", Anchor::Stretch().Inset(340, 28, 40, 32));
    Kit::Label(words, "Title", "store_starter_pack", Theme::Title.Tinted(Theme::Gold).Left(), Anchor::TopBand(72));
    Kit::Label(words, "Pitch", pitchId, Theme::Body.Sized(32).Left(), Anchor::TopBand(84).At(0, -68));
    banner.countdown = BuildCountdown(words, Anchor::BottomLeft(250, 60).At(14, 20));
    // The button reaches the offer through the banner when pressed, so it opens whichever offer
    // the last `Init` stored.
    Kit::PrimaryButton(
        words, "View", "starter_pack_view", [&banner] { banner.PressCheck(); }, Anchor::BottomRight(300, 104));
    return banner;
}

} // namespace

SpecialOfferDisplay& BuildOfferCard(Node& parent, CardUse use) {
    auto& card = AddCard<SpecialOfferDisplay>(parent);
    const VariantPlace place = BuildCard(card, use).rewards;
    // `Init` picks by position, so this order has to follow the numbers of `shopVariant`: 0 takes
    // the hero, 3 the single die. A new variant needs its place here too.
    card.rewardVariants = {BuildHeroVariant(place), BuildDieTypeVariant(place), BuildTwoDiceVariant(place),
                           BuildOneDieVariant(place), BuildHeroesAndDieTypeVariant(place)};
    return card;
}

SpecialOfferPerDayDisplay& BuildPerDayOfferCard(Node& parent, CardUse use) {
    auto& card = AddCard<SpecialOfferPerDayDisplay>(parent);
    const auto parts = BuildCard(card, use);
    card.rewardVariant = BuildHeroesAndDieTypeVariant(parts.rewards);
    Kit::IconButton(parts.bar, "Schedule", Sprite("icons/calendar"),
                    SpecialOfferPerDayDisplay::ShowOffersScheduleWindow, Anchor::Right(120, 110).At(-20, 0));
    return card;
}

StarterPackWindowDisplay& BuildStarterPackCard(Node& parent, CardUse use) {
    auto& card = AddCard<StarterPackWindowDisplay>(parent);
    const auto parts = BuildCard(card, use);
    // Both variants share one place, and `Init` puts one to sleep before showing the other.
    card.unlimitedVariant = BuildUnlimitedVariant(parts.rewards);
    card.heroVariant = BuildHeroVariant(parts.rewards);
    // Lies in the pitch, so a card of rewards does not show it even when `Init` turns it on.
    card.lastChanceGroup = Kit::Ribbon(parts.pitch, "LastChance", "starter_pack_last_chance", Theme::Tone::Red,
                                       Anchor::Bottom(620, 120).At(0, -124))
                               .node;
    return card;
}

StarterPackDisplay& BuildUnlimitedPackBanner(Node& parent) {
    return BuildBanner(parent, Sprite("icons/no_ads"), Sprite("shop/unlimited_energy"), "starter_pack_unlimited_pitch");
}

StarterPackDisplay& BuildHeroPackBanner(Node& parent) {
    return BuildBanner(parent, Sprite("packs/hard_2"), Sprite("tiers/3_copies_big"), "starter_pack_hero_pitch");
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
