/*
 * Assembles the reward tiles and the fly-in layer from kit parts and wires the created nodes into
 * the fields of their components. BuildItemPicture is the base of BuildItemView, which adds a
 * button, and of the die inside a reward tile. BuildRewardView stacks one view per kind of reward,
 * all hidden at first, then adds the amount and the tick. Many icons start without a sprite,
 * because the components set their pictures later.
 */
#include "ui/rewards/RewardLayouts.h"

#include "content/assets/AssetsHeroes.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

namespace {

constexpr float AmountHeight = 48.f;
constexpr float AmountIconSize = 36.f;
constexpr float FlyingIconSize = 96.f;

// The caller's place wins; an empty one gives a square of TileSize.
Anchor TilePlace(const Kit::Place& place) {
    return place.value_or(Kit::Size(Theme::TileSize, Theme::TileSize));
}

/// A little above the middle, to stay clear of the amount.
Anchor PicturePlace() {
    // Each side spans 0.76 of the tile, so the picture keeps the tile's proportions while its
    // middle lies at 0.55 of the height instead of 0.5.
    return Anchor::Between({0.12f, 0.17f}, {0.88f, 0.93f});
}

Image& Layer(Node& parent, std::string name, Sprite sprite = {}) {
    return Kit::Icon(parent, std::move(name), std::move(sprite), Anchor::Stretch());
}

Node& BuildPlainView(Node& tile, std::string name, Theme::Tone tone) {
    Node& view = Layer(tile, std::move(name), Kit::SpriteOf(Kit::Toned::Tile, tone)).GetNode();
    view.SetActive(false);
    return view;
}

// The background is the view itself: both icons hang under its node, so hiding that one node hides
// everything.
void BuildCurrencyView(Node& tile, RewardView& view) {
    view.currencyBackground = Layer(tile, "Currency");
    Node& currency = view.currencyBackground->GetNode();
    view.currencyRewardGO = currency;
    view.currencyIcon = Kit::Icon(currency, "Regular", {}, PicturePlace());
    view.regularCurrency = view.currencyIcon->GetNode();
    view.bigCurrencyIcon = Kit::Icon(currency, "Big", {}, Anchor::Stretch(8));
    view.bigCurrency = view.bigCurrencyIcon->GetNode();
    currency.SetActive(false);
}

void BuildHeroView(Node& tile, RewardView& view) {
    view.heroBackground = Layer(tile, "Hero");
    Node& hero = view.heroBackground->GetNode();
    view.heroRewardGO = hero;
    view.heroIcon = Kit::Icon(hero, "Portrait", {}, PicturePlace());
    Layer(hero, "Border", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold));
    // Spans 0.34 of the tile each way and reaches 0.03 past two edges, so the copies mark overlaps
    // the corner.
    view.copiesIcon = Kit::Icon(hero, "Copies", {}, Anchor::Between({-0.03f, 0.69f}, {0.31f, 1.03f}));
    hero.SetActive(false);
}

Image& BuildFlyingIcon(Node& parent) {
    return Kit::Icon(parent, "FlyingIcon", {}, Anchor::Centre(FlyingIconSize, FlyingIconSize));
}

} // namespace

ItemView& BuildItemPicture(Node& parent, std::string name, const Kit::Place& place) {
    Image& background =
        Kit::Icon(parent, std::move(name), AssetsHeroes::Instance().defaultBackground, TilePlace(place));
    Node& node = background.GetNode();
    auto& view = node.Add<ItemView>();
    view.background = background;
    view.dieIcon = Kit::Icon(node, "DieIcon", {}, Anchor::Between({0.13f, 0.15f}, {0.87f, 0.89f}));
    view.entityIcon = Kit::Icon(node, "Portrait", {}, Anchor::Between(Vec2(0.08f), Vec2(0.92f)));
    view.border = Layer(node, "Border", Kit::SpriteOf(Kit::Toned::Frame, Theme::Tone::Gold));
    // SetEntity puts these on for an entity that is no hero, so they must be ready before it is
    // called.
    view.enemyBackgroundSprite = Sprite("battle/enemy_background");
    view.enemySquareBorderSprite = Sprite("battle/enemy_border");
    return view;
}

ItemView& BuildItemView(Node& parent, std::string name, const Kit::Place& place) {
    ItemView& view = BuildItemPicture(parent, std::move(name), place);
    // Only here does the view get a button; tiles straight from BuildItemPicture have none, and
    // ToggleButtonLock does nothing on them.
    view.background->SetHitTarget(true);
    view.button = Kit::Tappable(view.GetNode());
    return view;
}

AmountPanel& BuildAmountPanel(Node& parent, const Kit::Place& place) {
    // Without a place the pill is a band of AmountHeight along the parent's bottom, inset by 6 and
    // shifted by -4.
    Node& node = Kit::Icon(parent, "Amount", Kit::SpriteOf(Kit::Toned::Pill, Theme::Tone::Night),
                           place.value_or(Anchor::BottomBand(AmountHeight).Inset(6, 0).At(0, -4)))
                     .GetNode();
    Kit::AsRow(node, 4).padding = Padding::Symmetric(10, 0);
    auto& panel = node.Add<AmountPanel>();
    panel.amountIcon = Kit::Icon(node, "Icon", {}, Kit::Size(AmountIconSize, AmountIconSize));
    panel.heroCopiesIcon = Kit::Icon(node, "CopiesIcon", {}, Kit::Size(AmountIconSize, AmountIconSize));
    panel.amountText = Kit::Label(node, "Text", Theme::Strong.Sized(34));
    panel.amountIcon->SetActive(false);
    panel.heroCopiesIcon->SetActive(false);
    return panel;
}

RewardView& BuildRewardView(Node& parent, std::string name, const Kit::Place& place) {
    Node& tile = Kit::Box(parent, std::move(name), TilePlace(place));
    auto& view = tile.Add<RewardView>();
    view.canvasGroup = tile.Add<CanvasGroup>();

    BuildCurrencyView(tile, view);
    view.spellRewardGO = BuildPlainView(tile, "Spell", Theme::Tone::Purple);
    view.spellIcon = Kit::Icon(*view.spellRewardGO, "Icon", {}, PicturePlace());
    BuildHeroView(tile, view);
    view.dieView = BuildItemPicture(tile, "Die", Anchor::Stretch());
    view.dieRewardGO = view.dieView->GetNode();
    // BuildItemPicture leaves its node active, as a tile of its own needs, so it is hidden here
    // like the other views.
    view.dieRewardGO->SetActive(false);
    view.xpBoostRewardGO = BuildPlainView(tile, "XpBoost", Theme::Tone::Green);
    Kit::Icon(*view.xpBoostRewardGO, "Icon", Sprite("currency/xp_boost"), PicturePlace());
    view.xpRewardGO = BuildPlainView(tile, "Xp", Theme::Tone::Blue);
    Kit::Icon(*view.xpRewardGO, "Icon", Sprite("currency/xp"), PicturePlace());

    view.amountPanel = BuildAmountPanel(tile);
    // Runs from 0.62 to 1.08 of the tile, so the badge covers 0.46 of it each way and sticks out
    // by 0.08.
    view.tickObject = Kit::Badge(tile, "Tick", Theme::Tone::Green, Anchor::Between(Vec2(0.62f), Vec2(1.08f))).node;
    Kit::Icon(*view.tickObject, "Mark", Sprite("icons/tick"), Anchor::Between(Vec2(0.16f), Vec2(0.84f)));
    view.DisableTick();
    return view;
}

ObjectReceiveAnimation& BuildObjectReceiveAnimation(Node& parent, const FlyInTargets& targets) {
    Node& layer = Kit::Overlay(parent, "FlyIn");
    // One above the windows' order puts the icons over the windows, which is why Show_RaterWindow
    // waits for them to land.
    layer.Add<Canvas>(WindowManager::SortingOrder + 1);
    auto& animation = layer.Add<ObjectReceiveAnimation>();
    animation.softCurrencyTarget = targets.soft;
    animation.hardCurrencyTarget = targets.hard;
    animation.heroCurrencyTarget = targets.hero;
    animation.shardsCurrencyTarget = targets.shards;
    animation.keysCurrencyTarget = targets.keys;
    // The builder function serves as the prefab: Fill instantiates it once for each icon, under
    // this layer.
    animation.animObjectPrefab = BuildFlyingIcon;
    animation.keySprite = Sprite("currency/key");
    animation.shardsSprite = Sprite("currency/shards");
    return animation;
}

} // namespace Kestrun
