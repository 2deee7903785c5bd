/*
 * Builds the bodies an offer card can show, one function for each kind. BuildVariant makes the
 * shared frame first: a hidden node, the variant component, a body with a box for sparkles, and
 * the line of currencies under it. The function then adds grounds, pictures and labels to the body
 * and stores those that change with the offer in the component. Nothing here reads an offer, so
 * these stay empty until the variant is filled. Siblings made later lie on top, so the order of
 * the calls matters.
 */
#include "shop/view/offer_variants/OfferVariantLayout.h"

#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "shop/view/offer_variants/SimpleRotation.h"
#include "shop/view/offer_variants/SpecialOfferVariantHero.h"
#include "shop/view/offer_variants/WeaponTypeVariants.h"
#include "shop/view/offer_variants/WeaponVariants.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/ItemView.h"
#include "ui/rewards/RewardLayouts.h"

namespace Kestrun::UI::MainMenu::SpecialOffers {
namespace {

using Kit::Fill;

// Both the height of the currency line and the space the body leaves free for it at the bottom.
constexpr float CurrencyLineHeight = 72.f;
constexpr int MostDiceOfAType = 7;
// BuildHeroesAndDieTypeVariant makes a row for each number up to this; HeroesVariantDisplay fills
// nothing for a number that it was not built for.
constexpr int MostHeroes = 3;
constexpr int HeroTiersShown = 3;
constexpr Color HeroColour{0.30745098f, 0.17254905f, 0.53019613f, 1.f};

template <class T>
struct VariantParts {
    T& variant;
    /// Above the line of currencies.
    Node& body;
};

template <class T>
VariantParts<T> BuildVariant(const VariantPlace& place, std::string name) {
    Node& node = Kit::Box(place.area, std::move(name));
    // No builder here switches it on again, so several variants can lie in one area without
    // showing together.
    node.SetActive(false);
    T& variant = node.Add<T>();
    Node& body = Kit::Box(node, "Body", Anchor::Stretch().Inset(0, 0, 0, CurrencyLineHeight));
    // Over the grounds, which go first, but under the pictures and words, so that no sparkle hides a title.
    variant.animBox = Kit::Box(body, "Sparkles", Anchor::Stretch(30));
    variant.currencyLabel =
        Kit::Label(node, "Currencies", Theme::Number.Sized(50), Anchor::BottomBand(CurrencyLineHeight));
    return {variant, body};
}

/// Behind everything else in the variant's body, the sparkles included.
Image& BuildGround(Node& body, const Anchor& place = Anchor::Stretch(), Sprite sprite = Sprite("shop/offer_ground")) {
    Image& ground = Kit::Icon(body, "Ground", std::move(sprite), place);
    // BuildVariant has made the sparkles already, so a ground left at the end of the list would
    // cover them.
    ground.GetNode().SetAsFirstSibling();
    return ground;
}

// Side 0 runs from 0 to 0.5 of the parent's width, side 1 from 0.5 to 1.
Anchor Half(int side) {
    const float left = 0.5f * static_cast<float>(side);
    return Anchor::Between({left, 0.f}, {left + 0.5f, 1.f});
}

// A tap asks the card for the details under detailsIndex, except on a reward card, where the die
// gets no button. The handler keeps a reference to the card, so the card has to outlive the tile.
ItemView& BuildDieTile(Node& parent, const VariantPlace& place, int detailsIndex, const Anchor& anchor) {
    ItemView& view = BuildItemPicture(parent, "Die", anchor);
    view.inShop = true;
    if (place.use != CardUse::Reward)
        view.button = Kit::Tappable(view.GetNode(),
                                    [&card = place.card, detailsIndex] { card.ActionCheckDetails(detailsIndex); });
    return view;
}

// Stricter than for dice: only a shop card makes the portrait tappable. The anchor has to carry a
// fixed height, since the rays take their diameter from it: a portrait of 280 gets rays of 322.
Image& BuildPortrait(Node& parent, const VariantPlace& place, Kit::OnClick showDetails, const Anchor& anchor) {
    Node& node = Kit::Box(parent, "Hero", anchor);
    BuildRays(node, 1.15f * anchor.sizeDelta.y);
    Image& portrait = Kit::Icon(node, "Portrait", {}, Anchor::Stretch());
    if (place.use == CardUse::Shop)
        Kit::Tappable(node, std::move(showDetails));
    return portrait;
}

/// A picture with the amount on its corner, over the name of the tier.
SpecialOfferDuplicateReward BuildNamedCopies(Node& row) {
    Node& node = Kit::Box(row, "Copies", Kit::Size(172, 176));
    // These initialisers run in the order written, so the amount is made after the icon and lies
    // over its corner.
    return {.group = node,
            .image = Kit::Icon(node, "Icon", {}, Anchor::Top(100, 100).At(-26, 0)),
            .amountLabel = Kit::Label(node, "Amount", Theme::Number.Sized(48), Anchor::Top(90, 60).At(44, -34)),
            .tierLabel = Kit::Label(node, "Tier", Theme::Small, Anchor::BottomBand(76))};
}

SpecialOfferDuplicateReward BuildSmallCopies(Node& row) {
    Node& node = Kit::Box(row, "Copies", Kit::Size(86, 56));
    return {.group = node,
            .image = Kit::Icon(node, "Icon", {}, Anchor::Left(50, 50).At(-4, 0)),
            .amountLabel = Kit::Label(node, "Amount", Theme::Small, Anchor::RightBand(50)),
            .tierLabel = {}};
}

std::vector<SpecialOfferDuplicateReward> BuildCopies(Node& row, SpecialOfferDuplicateReward (*build)(Node&)) {
    std::vector<SpecialOfferDuplicateReward> slots;
    slots.reserve(HeroTiersShown);
    for (int i = 0; i < HeroTiersShown; ++i)
        slots.push_back(build(row));
    return slots;
}

HeroDisplay BuildWideHero(Node& node, const VariantPlace& place, Kit::OnClick showDetails, float portraitSize,
                          float titleHeight) {
    // Centres the portrait 170 from the left whatever its size: 280 runs from 30 to 310, 220 from
    // 60 to 280. Both stay clear of the texts, which begin at 320.
    const Anchor portrait = Anchor::Left(portraitSize, portraitSize).At(170 - portraitSize / 2, 0);
    return {.heroImage = BuildPortrait(node, place, std::move(showDetails), portrait),
            .heroTitle =
                Kit::Label(node, "Name", Theme::Subtitle.Sized(40), Anchor::TopBand(titleHeight).Inset(320, 0, 20, 0)),
            .heroRewards =
                BuildCopies(Kit::Row(node, 0, Anchor::BottomBand(176).Inset(320, 0, 20, 0)), BuildNamedCopies)};
}

HeroDisplay BuildNarrowHero(Node& node, const VariantPlace& place, Kit::OnClick showDetails) {
    return {.heroImage = BuildPortrait(node, place, std::move(showDetails), Anchor::Top(134, 134).At(0, -4)),
            .heroTitle = Kit::Label(node, "Name", Theme::Subtitle.Sized(34), Anchor::BottomBand(46).At(0, 56)),
            .heroRewards = BuildCopies(Kit::Row(node, 0, Anchor::BottomBand(56).At(0, 6)), BuildSmallCopies)};
}

HeroesVariantDisplay& BuildHeroes(Node& body, const VariantPlace& place, SpecialOfferVariantHeroAndWeapon& variant,
                                  int count) {
    // The rows for one, two and three heroes take the same band, so they would overlap if more
    // than one were shown.
    Node& row = Kit::Row(body, 8, Anchor::TopBand(232).Inset(22, 0).At(0, -14));
    auto& heroes = row.Add<HeroesVariantDisplay>();
    for (int i = 0; i < count; ++i) {
        Node& node = count == 1 ? Kit::Box(row, "HeroShare") : Kit::Well(row, "HeroShare", Kit::Size(Fill, Fill));
        // The index is copied, as the loop variable is gone by the time of a tap; variant is the
        // component that the row belongs to and is held by reference.
        const auto showDetails = [&variant, i] { variant.CheckDetailsForHero(i); };
        heroes.heroDisplays.push_back(count == 1 ? BuildWideHero(node, place, showDetails, 220, 56)
                                                 : BuildNarrowHero(node, place, showDetails));
    }
    return heroes;
}

// One picture per entry of DieTypeSigils, in the same order and all on one spot, so showing a
// single type means hiding the rest.
void BuildSigils(Node& holder, SpecialOfferVariantWeaponType& variant) {
    for (const char* sigil : DieTypeSigils)
        variant.typeSigils.emplace_back(Kit::Icon(holder, "Sigil", Sprite(sigil), Anchor::Stretch()).GetNode());
}

// A tile's place in weaponViews is also its detailsIndex, so the two have to stay in step.
void BuildDiceRow(Node& body, const VariantPlace& place, SpecialOfferVariantWeaponType& variant, float height) {
    Node& row = Kit::Row(body, 8, Anchor::BottomBand(height).Inset(22, 0).At(0, 18));
    for (int i = 0; i < MostDiceOfAType; ++i)
        variant.weaponViews.emplace_back(BuildDieTile(row, place, i, Kit::Size(Fill, Fill)));
}

SpecialOfferWeaponSection BuildHalfOfDie(Node& half, const VariantPlace& place, int detailsIndex) {
    Node& group = Kit::Box(half, "DieShare");
    // Made before the die and around the same centre; at 380 across, the rays stand out 80 beyond
    // each side of the 220 tile.
    BuildRays(Kit::Box(group, "Spot", Anchor::Top(220, 220).At(0, -104)), 380);
    return {.group = group,
            .view = BuildDieTile(group, place, detailsIndex, Anchor::Top(220, 220).At(0, -104)),
            .title = Kit::Label(group, "Title", Theme::Subtitle, Anchor::TopBand(70).Inset(20, 0).At(0, -20)),
            .reward = Kit::Label(group, "Reward", Theme::Number.Sized(50), Anchor::BottomBand(130).At(0, 20))};
}

// Each half has its own ground, and its texts are given by fixed ids, so nothing in a perk is
// filled in later.
void BuildPerk(Node& body, int side, Theme::Tone tone, Sprite picture, std::string_view titleId,
               std::string_view descriptionId) {
    BuildGround(body, Half(side), Kit::SpriteOf(Kit::Toned::Ground, tone));
    Node& half = Kit::Box(body, "Perk", Half(side));
    Node& spot = Kit::Box(half, "Spot", Anchor::Top(230, 230).At(0, -44));
    BuildRays(spot, 320);
    Kit::Icon(spot, "Picture", std::move(picture), Anchor::Stretch());
    Kit::Label(half, "Title", titleId, Theme::Subtitle, Anchor::BottomBand(64).Inset(16, 0).At(0, 128));
    Kit::Label(half, "Description", descriptionId, Theme::Body.Sized(32),
               Anchor::BottomBand(96).Inset(30, 0).At(0, 30));
}

} // namespace

SpecialOfferVariant& BuildHeroVariant(const VariantPlace& place) {
    // The const covers only the two references, so the variant can still be filled through them.
    const auto [variant, body] = BuildVariant<SpecialOfferVariantHero>(place, "HeroVariant");
    BuildGround(body).SetColor(HeroColour);

    Node& hero = Kit::Box(body, "HeroShare", Anchor::TopBand(296).At(0, -14));
    variant.heroGroup = hero;
    // The hero answers to details 0 and the die below to 1.
    variant.heroDisplay = BuildWideHero(hero, place, [&card = place.card] { card.ActionCheckDetails(0); }, 280, 120);

    Node& bonus = Kit::Well(body, "Bonus", Anchor::BottomBand(158).Inset(18, 0).At(0, 16));
    variant.weapon = {
        .group = bonus,
        .view = BuildDieTile(bonus, place, 1, Anchor::Left(136, 136).At(84, 0)),
        .title = Kit::Label(bonus, "Title", Theme::Strong.Sized(40).Left(), Anchor::Stretch().Inset(250, 6, 230, 6)),
        .reward = Kit::Label(bonus, "Reward", Theme::Number.Right(), Anchor::RightBand(200).At(-36, 0))};
    return variant;
}

SpecialOfferVariant& BuildDieTypeVariant(const VariantPlace& place) {
    const auto [variant, body] = BuildVariant<SpecialOfferVariantWeaponType>(place, "DieTypeVariant");
    variant.backgroundImage = BuildGround(body);
    variant.title = Kit::Label(body, "Title", Theme::Subtitle.Sized(50), Anchor::TopBand(72).Inset(20, 0).At(0, -18));

    // Sigil and reward stand side by side at one height: the sigil spans -235 to -45 from the
    // middle, the reward 20 to 340.
    Node& sigil = Kit::Box(body, "Sigils", Anchor::Top(190, 190).At(-140, -104));
    BuildRays(sigil, 300);
    BuildSigils(sigil, variant);
    variant.reward = Kit::Label(body, "Reward", Theme::BigNumber.Sized(64).Left(), Anchor::Top(320, 190).At(180, -104));
    BuildDiceRow(body, place, variant, 150);
    return variant;
}

SpecialOfferVariant& BuildTwoDiceVariant(const VariantPlace& place) {
    const auto [variant, body] = BuildVariant<SpecialOfferVariantWeaponDouble>(place, "TwoDiceVariant");
    variant.backgroundImageA = BuildGround(body, Half(0));
    variant.backgroundImageB = BuildGround(body, Half(1));
    variant.weaponA = BuildHalfOfDie(Kit::Box(body, "HalfA", Half(0)), place, 1);
    variant.weaponB = BuildHalfOfDie(Kit::Box(body, "HalfB", Half(1)), place, 0);
    return variant;
}

SpecialOfferVariant& BuildOneDieVariant(const VariantPlace& place) {
    const auto [variant, body] = BuildVariant<SpecialOfferVariantWeaponSingle>(place, "OneDieVariant");
    variant.backgroundImage = BuildGround(body);

    Node& group = Kit::Box(body, "DieShare");
    // One anchor for both rays and die keeps them concentric.
    const Anchor tile = Anchor::Bottom(260, 260).At(-160, 44);
    BuildRays(Kit::Box(group, "Spot", tile), 400);
    variant.weapon = {
        .group = group,
        .view = BuildDieTile(group, place, 0, tile),
        .title = Kit::Label(group, "Title", Theme::Subtitle.Sized(58), Anchor::TopBand(140).Inset(20, 0).At(0, -20)),
        .reward = Kit::Label(group, "Reward", Theme::BigNumber.Left(), Anchor::Bottom(340, 260).At(210, 44))};
    return variant;
}

SpecialOfferVariant& BuildHeroesAndDieTypeVariant(const VariantPlace& place) {
    const auto [variant, body] = BuildVariant<SpecialOfferVariantHeroAndWeapon>(place, "HeroesAndDieTypeVariant");
    variant.backgroundImage = BuildGround(body);
    // Begins at 1, so heroesVariants[0] is the row for one hero.
    for (int count = 1; count <= MostHeroes; ++count)
        variant.heroesVariants.emplace_back(BuildHeroes(body, place, variant, count));

    // The dice row below reaches up to 18 + 124 = 142, so the strip starts at 148, just above it.
    Node& strip = Kit::Well(body, "Armaments", Anchor::BottomBand(92).Inset(22, 0).At(0, 148));
    BuildSigils(Kit::Box(strip, "Sigils", Anchor::Left(72, 72).At(14, 0)), variant);
    variant.title = Kit::Label(strip, "Title", Theme::Strong.Sized(36).Left(), Anchor::Stretch().Inset(100, 0, 170, 0));
    variant.reward = Kit::Label(strip, "Reward", Theme::Small.Sized(32).Left(), Anchor::RightBand(150));
    BuildDiceRow(body, place, variant, 124);
    return variant;
}

// Beyond the frame from BuildVariant it sets no field of the variant, as both perks are fixed.
SpecialOfferVariant& BuildUnlimitedVariant(const VariantPlace& place) {
    const auto [variant, body] = BuildVariant<UnlimitedEnergyAndNoAds>(place, "UnlimitedVariant");
    BuildPerk(body, 0, Theme::Tone::Green, Sprite("shop/unlimited_energy"), "offer_unlimited_energy_title",
              "offer_unlimited_energy_desc");
    BuildPerk(body, 1, Theme::Tone::Blue, Sprite("icons/no_ads"), "offer_no_ads_0_title", "offer_no_ads_0_desc");
    return variant;
}

// Call it before adding the picture that the rays belong behind, or they will cover it.
void BuildRays(Node& parent, float diameter) {
    Image& rays = Kit::Icon(parent, "Rays", Sprite("ui/rays"), Anchor::Centre(diameter, diameter));
    rays.SetColor(Color::Hex(0xFFE9B0, 0.55f));
    rays.GetNode().Add<SimpleRotation>();
}

} // namespace Kestrun::UI::MainMenu::SpecialOffers
