#include "ui/menu/PagesAhead.h"

#include "MenuFixture.h"
#include "content/remote/RemoteConfig.h"
#include "core/MenuEvents.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/cards/RarityTabs.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroOverview.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "shop/CurrencyUtils.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/store/StoreManager.h"
#include "shop/view/ShopLayout.h"
#include "shop/view/ShopUI.h"
#include "shop/view/ad_rewards/AdRewardPanel.h"
#include "shop/view/ad_rewards/AdRewardTab.h"
#include "shop/view/ad_rewards/SpecialOfferItemView.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "shop/view/chests/ShopChestsTab.h"
#include "shop/view/energy/EnergyItemView.h"
#include "shop/view/energy/EnergyPanel.h"
#include "shop/view/offer_cards/BaseSpecialOfferDisplay.h"
#include "shop/view/offer_grids/ShopOfferGrids.h"
#include "shop/view/offer_variants/SpecialOfferVariantHero.h"
#include "shop/view/tiles/ShopItemView.h"
#include "shop/view/tiles/ShopTsvShopItemContent.h"
#include "support/engine/ExpectedErrors.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"
#include "ui/menu/top_bar/NoAdsView.h"
#include "ui/widgets/TileLayoutGroup.h"
#include "utility/text/FormatHelper.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

namespace Kestrun {
namespace {

using UI::MainMenu::AdRewards::AdRewardPanel;
using UI::MainMenu::AdRewards::AdRewardTab;
using UI::MainMenu::SpecialOffers::BaseSpecialOfferDisplay;
using UI::MainMenu::SpecialOffers::ShopSpecialOffersPermaGrid;
using UI::MainMenu::SpecialOffers::SpecialOfferVariantHero;

class PagesAheadTest : public MenuFixture {
protected:
    static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance(); }

    /// Whether each node below is active, by its place among its siblings.
    static void NoteActivity(const Node& node, const std::string& place, std::map<std::string, bool>& activity) {
        activity[place] = node.IsActiveSelf();
        for (int index = 0; index < node.ChildCount(); ++index) {
            const Node& child = node.Child(index);
            NoteActivity(child, fmt::format("{}/{}#{}", place, child.Name(), index), activity);
        }
    }

    static Node& Page(MenuScreenType type) {
        const auto& screens = MenuController::Instance()->screenList;
        const auto page = std::ranges::find(screens, type, [](const auto& screen) { return screen->Type(); });
        return (*page)->GetNode();
    }

    /// Shown or not.
    template <class Part>
    static std::size_t PartsOnPage(MenuScreenType type) {
        return Page(type).GetAllInChildren<Part>(IncludeInactive::Yes).size();
    }

    static std::size_t CardsOnShopPage() { return PartsOnPage<BaseSpecialOfferDisplay>(MenuScreenType::SHOP); }

    static std::size_t OfferCardsWanted() {
        return Offers().PermanentSpecialOffers().size() + Offers().SpecialOffersPerDay().size() +
               Offers().DisplayedSpecialOffers().size();
    }

    /// A card that has never been laid out has no width yet, and the last is made last.
    std::vector<BaseSpecialOfferDisplay*> UntilTheShopIsLaidOut() const {
        std::vector<BaseSpecialOfferDisplay*> cards;
        game.Until("the shop to be laid out", [&cards] {
            cards = Page(MenuScreenType::SHOP).GetAllInChildren<BaseSpecialOfferDisplay>(IncludeInactive::Yes);
            return cards.size() == OfferCardsWanted() && cards.back()->priceLabel->GetNode().Size().x > 0.f;
        });
        return cards;
    }

    /// How far each kind of work on the pages' cards has come, in the order in which they are done: the offer cards
    /// made, the hero cards made, the tier rows made, the ad ladder's tabs made, the offer cards filled and the hero
    /// cards filled.
    static std::array<std::size_t, 6> CardsReadied() {
        const auto offers = Page(MenuScreenType::SHOP).GetAllInChildren<BaseSpecialOfferDisplay>(IncludeInactive::Yes);
        const auto heroes = Page(MenuScreenType::HERO).GetAllInChildren<HeroScreenHeroItemView>(IncludeInactive::Yes);
        const auto& ladder = *Page(MenuScreenType::SHOP).GetInChildren<AdRewardPanel>(IncludeInactive::Yes);
        const auto filled = [](const auto& cards, auto text) {
            return static_cast<std::size_t>(
                std::ranges::count_if(cards, [text](const auto* card) { return !(card->*text)->GetText().empty(); }));
        };
        return {offers.size(),
                heroes.size(),
                PartsOnPage<HeroUpgradeRow>(MenuScreenType::HERO),
                static_cast<std::size_t>(ladder.tabParent->ChildCount()),
                filled(offers, &BaseSpecialOfferDisplay::priceLabel),
                filled(heroes, &HeroScreenHeroItemView::heroNameText)};
    }

    /// Readies the pages' cards with budgets of `budget` until every hero card is filled, and expects each budget to
    /// have been spent on one kind of work.
    void ExpectEachBudgetSpentOnOneKind(std::chrono::microseconds budget) const {
        game.ReachMenu();
        const std::size_t heroes = ContentHeroes::Instance().heroes.size();
        PagesAhead pages(MenuController::Instance()->screenList);
        const auto allReadied = [heroes] {
            const auto readied = CardsReadied();
            return readied[1] == heroes && readied.back() == heroes;
        };
        std::array<bool, 6> kindsSeen{};
        for (auto [before, calls] = std::pair(CardsReadied(), 0); !allReadied() && calls < 1000; ++calls) {
            ASSERT_TRUE(pages.Make(budget));
            const auto after = CardsReadied();
            int changed = 0;
            for (std::size_t kind = 0; kind < after.size(); ++kind) {
                if (after[kind] != before[kind]) {
                    ++changed;
                    kindsSeen[kind] = true;
                }
            }
            EXPECT_LE(changed, 1) << "budget " << calls;
            before = after;
        }
        ASSERT_TRUE(allReadied());
        EXPECT_GE(std::ranges::count(kindsSeen, true), 4);
    }

    void ExpectOfferCardsArrangedOnOpening(bool offersChanged) const {
        game.ReachMenu();
        const auto& grid = *Page(MenuScreenType::SHOP).GetInChildren<ShopSpecialOffersPermaGrid>(IncludeInactive::Yes);
        const auto cardsMade = [&grid] {
            return grid.displayParent->GetAllInChildren<BaseSpecialOfferDisplay>(IncludeInactive::Yes);
        };
        ASSERT_GE(Offers().PermanentSpecialOffers().size(), 2U);
        UntilTheShopIsLaidOut();
        const auto cards = cardsMade();
        if (offersChanged)
            Offers().DebugLockOffer(*Offers().PermanentSpecialOffers().front());

        MenuController::Instance()->OpenShopScreen();
        game.Wait(0.02);
        std::vector<Vec2> shown;
        shown.reserve(cards.size());
        for (const BaseSpecialOfferDisplay* card : cards)
            shown.push_back(card->GetNode().Position());
        grid.tileLayout->RebuildLayout();
        Layout::Flush();
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->GetNode().Position(), shown[i]) << i;
        EXPECT_EQ(std::ranges::count_if(cards, [](const auto* card) { return card->GetNode().IsActiveSelf(); }),
                  std::ssize(Offers().PermanentSpecialOffers()));
    }
};

TEST_F(PagesAheadTest, TheShopsOfferCardsAreMadeInTheMenusQuietFramesAndShownFilledWhenItOpens) {
    game.ReachMenu();
    const auto permanent = Offers().PermanentSpecialOffers();
    ASSERT_FALSE(permanent.empty());
    const std::size_t made = OfferCardsWanted();
    game.Until("the offer cards to be made", [made] { return CardsOnShopPage() == made; });

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.2);
    EXPECT_EQ(CardsOnShopPage(), made);
    for (std::size_t i = 0; i < permanent.size(); ++i) {
        const std::string card = fmt::format("PermanentOffers/OfferCard#{}", i + 1);
        game.ScrollTo(card);
        EXPECT_THAT(game.TextOf(card), testing::HasSubstr(StripRichText(permanent[i]->GetCostString()))) << card;
    }
}

// The page fills them again when it opens, from what holds then.
TEST_F(PagesAheadTest, TheShopsTilesAreFilledAheadAndShowWhatHoldsWhenThePageOpens) {
    game.ReachMenu();
    const ShopItemView& tile =
        *Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes)->softItems.front();
    const auto& pack = *ContentShop::Instance().GetOffer("soft_0");
    game.Until("the tiles to be filled", [&tile] { return !tile.descriptionText->GetText().empty(); });
    ASSERT_FALSE(ShopUI::HasInstance());
    EXPECT_EQ(tile.descriptionText->GetText(),
              CurrencyUtils::GetPriceString(CurrencyType::Soft, static_cast<float>(pack.soft_amount)));

    // What the player can afford has changed since.
    const bool affordableAhead = tile.buyBttn->Interactable();
    SetBalance(CurrencyType::Hard, affordableAhead ? 0 : static_cast<int>(pack.cost_money));
    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    EXPECT_NE(tile.buyBttn->Interactable(), affordableAhead);
}

// A tile waking with the page draws its button and timer as it wakes, and what it shows once the page has opened is
// what its goods cost and wait for at that moment, though most changed since the tiles were filled ahead.
TEST_F(PagesAheadTest, TheShopsTilesShowTheirButtonsAndTimersAsTheyStandWhenThePageOpens) {
    game.ReachMenu();
    const ShopUI& shop = *Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes);
    game.Until("the tiles to be filled",
               [&shop] { return !shop.hardItems.back()->descriptionText->GetText().empty(); });
    const ChestType shown = shop.chestsPanel->tabs.front()->ChestType();
    const auto free = std::ranges::find_if(ContentShop::Instance().chests, [shown](const auto& chest) {
        return chest.chestType == shown && chest.IsFreeOpenable();
    });
    ASSERT_NE(free, ContentShop::Instance().chests.end());
    PlayerSettings::ResetFreeChestTimer(free->chestID);
    SetBalance(CurrencyType::Hard, 100000);
    SetBalance(CurrencyType::Soft, 100000);
    SetBalance(CurrencyType::Key, 100);

    MenuController::Instance()->OpenShopScreen();
    std::vector<Ref<ShopItemView>> tiles = shop.hardItems;
    tiles.insert(tiles.end(), shop.softItems.begin(), shop.softItems.end());
    tiles.push_back(shop.xpBoostItem);
    tiles.insert(tiles.end(), shop.chestsPanel->chestItems.begin(), shop.chestsPanel->chestItems.end());
    int timersShown = 0;
    for (const auto& tile : tiles) {
        if (!tile->IsActiveAndEnabled())
            continue;
        const std::string name = tile->GetNode().Path();
        const ShopItemViewButtonAction button = tile->Content()->ButtonAction();
        EXPECT_EQ(tile->buyBttnText->GetText(), button.text) << name;
        EXPECT_EQ(tile->buyBttn->Interactable(), button.interactable) << name;
        if (!tile->timerObj)
            continue;
        const TimeSpan left = tile->Content()->FreeTimeLeft();
        EXPECT_EQ(tile->timerObj->IsActiveSelf(), left > TimeSpan()) << name;
        EXPECT_EQ(tile->timerText->GetText(), Translate("chest_free", FormatHelper::ClockTime(left))) << name;
        timersShown += tile->timerObj->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(timersShown, 1);
}

// The page refreshes the energy panel before the panel wakes, which refreshes it itself: either way it shows what holds
// as the page opens.
TEST_F(PagesAheadTest, TheShopsEnergyPanelShowsTheRefillsAsTheyStandWhenThePageOpens) {
    game.ReachMenu();
    const ShopUI& shop = *Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes);
    const EnergyPanel& panel = *shop.energyPanel;
    game.Until("the energy panel to be filled", [&panel] { return !panel.labelReset->GetText().empty(); });
    ASSERT_TRUE(panel.freeItem->buyButton->Interactable());
    EnergyManager::BuyEnergyFree();
    EnergyManager::EnergyData().claimHardCount = 1;
    SetBalance(CurrencyType::Hard, 0);

    MenuController::Instance()->OpenShopScreen();
    EXPECT_TRUE(panel.IsActiveAndEnabled());
    EXPECT_TRUE(panel.freeItem->cooldownGroup->IsActiveSelf());
    EXPECT_FALSE(panel.freeItem->buyButton->Interactable());
    EXPECT_EQ(panel.freeItem->cooldownLabel->GetText(),
              FormatHelper::TimeCompact(EnergyManager::EnergyData().claimFree.GetTimeLeft()));
    EXPECT_EQ(panel.hardItem->limitLabel->GetText(),
              fmt::format("DAILY LIMIT (1 / {})", RemoteConfig::EnergyShopHard().limit));
    EXPECT_FALSE(panel.hardItem->buyButton->Interactable());
}

// What a hidden page shows or hides is put back after filling it, so the tiles that opening leaves bound as filled
// ahead must show their ribbons again.
TEST_F(PagesAheadTest, TheShopsTilesFilledAheadShowTheirRibbonsWhenThePageOpens) {
    game.ReachMenu();
    const ShopUI& shop = *Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes);
    game.Until("the tiles to be filled",
               [&shop] { return !shop.hardItems.back()->descriptionText->GetText().empty(); });

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.02);
    for (const auto& tile : shop.hardItems) {
        const auto& row = *std::ranges::find(ContentShop::Instance().offers, tile->titleText->GetText(),
                                             [](const auto& offer) { return Translate(offer.title_translation); });
        EXPECT_EQ(tile->offerLabelImage->GetNode().IsActiveSelf(), !row.label.empty()) << row.shop_id;
    }
}

// Filling ahead is kept only for a tile that still holds what it was given then.
TEST_F(PagesAheadTest, TheShopsTilesGivenOtherGoodsAfterFillingAheadAreBoundAgainWhenThePageOpens) {
    game.ReachMenu();
    ShopUI& shop = *Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes);
    ShopItemView& pack = *shop.softItems.front();
    ShopItemView& chestTile = *shop.chestsPanel->chestItems.front();
    game.Until("the tiles to be filled", [&pack] { return !pack.descriptionText->GetText().empty(); });
    const std::string packText = pack.descriptionText->GetText();
    const std::string chestTitle = chestTile.titleText->GetText();

    const auto& other = *ContentShop::Instance().GetOffer("soft_1");
    pack.Init(std::make_shared<ShopTsvShopItemContent>(other, ShopTsvShopItemContent::Action(),
                                                       ShopTsvShopItemContent::Action()));
    auto stranger = *std::ranges::find_if(ContentShop::Instance().chests, [&chestTitle](const auto& row) {
        return Translate(row.nameTranslationID) != chestTitle;
    });
    stranger.chestType = shop.chestsPanel->tabs.front()->ChestType();
    shop.chestsPanel->ChestInit(stranger, chestTile);
    ASSERT_NE(pack.descriptionText->GetText(), packText);
    ASSERT_NE(chestTile.titleText->GetText(), chestTitle);

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.02);
    EXPECT_EQ(pack.descriptionText->GetText(), packText);
    EXPECT_EQ(chestTile.titleText->GetText(), chestTitle);
}

// Its texts are set in their boxes ahead, which is worth doing only if the boxes are those that the page opens with.
TEST_F(PagesAheadTest, TheShopIsLaidOutAheadAsItFirstShowsWithItsOffers) {
    game.ReachMenu();
    const auto cards = UntilTheShopIsLaidOut();
    std::vector<Vec2> ahead;
    ahead.reserve(cards.size());
    for (const BaseSpecialOfferDisplay* card : cards)
        ahead.push_back(card->priceLabel->GetNode().Size());

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->priceLabel->GetNode().Size(), ahead[i]) << i;
}

// An area whose cards were arranged ahead leaves arranging them to the end of its first frame, unless its offers have
// changed since. Either way the cards stand where arranging them again leaves them.
TEST_F(PagesAheadTest, TheShopsOfferCardsStandArrangedAfterItsFirstFrameAsArrangedAhead) {
    ExpectOfferCardsArrangedOnOpening(false);
}

TEST_F(PagesAheadTest, TheShopsOfferCardsStandArrangedAfterItsFirstFrameWithOffersChangedSince) {
    ExpectOfferCardsArrangedOnOpening(true);
}

// They are drawn ahead as nothing is claimed yet, and wake drawn as the ladder stands when the shop opens.
TEST_F(PagesAheadTest, TheAdLaddersTabsAreMadeAheadAndWakeNumberedWhenTheShopOpens) {
    game.ReachMenu();
    const auto& ladder = *Page(MenuScreenType::SHOP).GetInChildren<AdRewardPanel>(IncludeInactive::Yes);
    const auto rows = static_cast<int>(RemoteConfig::AdRewards().size());
    ASSERT_GT(rows, 2);
    game.Until("the ladder's tabs to be made", [&] { return ladder.tabParent->ChildCount() == rows; });
    PlayerSettings::SetShopAdRewardCount(1);

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    ASSERT_EQ(ladder.tabParent->ChildCount(), rows);
    for (int index = 0; index < rows; ++index) {
        const Node& node = ladder.tabParent->Child(index);
        const AdRewardTab& tab = *node.GetInChildren<AdRewardTab>();
        EXPECT_TRUE(node.IsActiveInHierarchy()) << index;
        EXPECT_EQ(tab.label->GetText(), std::to_string(index + 1));
        EXPECT_EQ(tab.tick->IsActiveSelf(), index == 0) << index;
        const Sprite& drawn = index == 0 ? tab.claimedSprite : index == 1 ? tab.selectedSprite : tab.regularSprite;
        EXPECT_EQ(tab.background->GetSprite(), drawn) << index;
    }
}

struct LadderCase {
    int claimed;
    std::vector<std::string> amounts;
};

class PagesAheadLadderTest : public PagesAheadTest, public testing::WithParamInterface<LadderCase> {};

// The tiles are made for the step that the ladder would show then, with its rewards; opening the shop gives them the
// rewards of the step that it shows, makes those that are missing and drops those left over.
TEST_P(PagesAheadLadderTest, TheAdLaddersRewardTilesAreMadeAheadAndShowTheStepShownWhenTheShopOpens) {
    const auto& [claimed, amounts] = GetParam();
    game.ReachMenu();
    const auto& rows = RemoteConfig::AdRewards();
    ASSERT_EQ(rows.size(), 5U);
    ASSERT_TRUE(rows[0].softAmount > 0 && rows[0].hardAmount == 0 && rows[0].spellAmount == 0);
    const auto& ladder = *Page(MenuScreenType::SHOP).GetInChildren<AdRewardPanel>(IncludeInactive::Yes);
    const Node& tiles = *ladder.rewardParent;
    game.Until("the ladder's reward tile to be made", [&] { return tiles.ChildCount() == 1; });
    const Node* madeAhead = &tiles.Child(0);
    EXPECT_FALSE(madeAhead->IsActiveSelf());
    EXPECT_EQ(madeAhead->GetInChildren<SpecialOfferItemView>(IncludeInactive::Yes)->amountText->GetText(),
              std::to_string(rows[0].softAmount));
    PlayerSettings::SetShopAdRewardCount(claimed);

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    std::vector<std::string> shown;
    for (const auto& tile : tiles.Children()) {
        EXPECT_TRUE(tile->IsActiveSelf());
        shown.push_back(tile->GetInChildren<SpecialOfferItemView>()->amountText->GetText());
    }
    EXPECT_EQ(shown, amounts);
    if (!amounts.empty())
        EXPECT_EQ(&tiles.Child(0), madeAhead);
}

// As made ahead; one more; two others; and none, the ladder being done for the day.
INSTANTIATE_TEST_SUITE_P(Steps, PagesAheadLadderTest,
                         testing::Values(LadderCase{0, {"100"}}, LadderCase{1, {"50", "1"}},
                                         LadderCase{4, {"300", "20"}}, LadderCase{5, {}}));

// A text set ahead to what the page sets it to as it opens is typeset once, ahead: opening it asks none of them for
// another size, which would have them typeset and their groups laid out again.
TEST_F(PagesAheadTest, TheShopsTextsSetAheadAreNotTypesetAgainWhenItOpens) {
    game.ReachMenu();
    UntilTheShopIsLaidOut();
    const Node& page = Page(MenuScreenType::SHOP);
    const ShopUI& shop = *page.GetInChildren<ShopUI>(IncludeInactive::Yes);
    const auto& ladder = *page.GetInChildren<AdRewardPanel>(IncludeInactive::Yes);
    ASSERT_EQ(ladder.rewardParent->ChildCount(), 1);
    const Text& price = *shop.noAdsOffer->priceLabel;
    const Text& amount =
        *ladder.rewardParent->Child(0).GetInChildren<SpecialOfferItemView>(IncludeInactive::Yes)->amountText;
    EXPECT_EQ(price.GetText(), StoreManager::Instance()->GetPriceText("no_ads_0"));
    EXPECT_EQ(amount.GetText(), std::to_string(RemoteConfig::AdRewards().front().softAmount));
    std::vector<std::pair<const Text*, std::string>> ahead{{&price, price.GetText()}, {&amount, amount.GetText()}};
    // Those of the offer cards that show a hero's cards, of which the page shows some.
    for (const auto* variant : page.GetAllInChildren<SpecialOfferVariantHero>(IncludeInactive::Yes))
        ahead.emplace_back(variant->heroDisplay.heroTitle.Get(), variant->heroDisplay.heroTitle->GetText());
    std::vector<const Node*> resized;
    const Subscription noted =
        Graphic::OnPreferredSizeChanged.Subscribe([&resized](Node& node) { resized.push_back(&node); });

    MenuController::Instance()->OpenShopScreen();
    game.Wait(0.1);
    std::size_t shown = 0;
    for (const auto& [text, before] : ahead) {
        const Node& node = text->GetNode();
        if (!node.IsActiveInHierarchy())
            continue;
        ++shown;
        EXPECT_EQ(text->GetText(), before) << node.Path();
        EXPECT_EQ(std::ranges::count(resized, &node), 0) << node.Path();
    }
    EXPECT_GE(shown, 3U);
}

// Which nodes are active decides which components wake when the page opens, and in what order.
TEST_F(PagesAheadTest, FillingTheShopAheadLeavesEveryNodeOfItAsActiveAsItWasBuilt) {
    game.ReachMenu();
    // Laying it out ahead, which comes after filling it, shows and hides most.
    UntilTheShopIsLaidOut();
    Node& built = World::Current().Root().AddChild("Built");
    built.SetActive(false);
    std::map<std::string, bool> expected;
    NoteActivity(BuildShopUI(built).GetNode(), "Shop", expected);
    std::map<std::string, bool> readied;
    NoteActivity(Page(MenuScreenType::SHOP).GetInChildren<ShopUI>(IncludeInactive::Yes)->GetNode(), "Shop", readied);

    std::size_t compared = 0;
    for (const auto& [place, active] : readied) {
        if (const auto found = expected.find(place); found != expected.end()) {
            EXPECT_EQ(active, found->second) << place;
            ++compared;
        }
    }
    EXPECT_GT(compared, expected.size() / 2);
}

// The cards would raise the hero page's badge, and settle their tabs out of sight, if they were bound ahead.
TEST_F(PagesAheadTest, TheHeroCardsAndTierRowsAreMadeInQuietFramesAndBoundWhenThePageFirstOpens) {
    game.ReachMenu();
    ASSERT_TRUE(HeroManager::Instance()->CanBuyAnyUpgradeOnAnyHero());
    std::vector<MenuScreenType> badges;
    const auto listener = MenuEvents::OnMenuSetScreenButtonIndicator.Subscribe(
        [&badges](MenuScreenType page) { badges.push_back(page); });
    const auto cards = [] { return PartsOnPage<HeroScreenHeroItemView>(MenuScreenType::HERO); };
    const auto rows = [] { return PartsOnPage<HeroUpgradeRow>(MenuScreenType::HERO); };
    const auto& heroes = ContentHeroes::Instance().heroes;
    game.Until("the hero page to be made",
               [&] { return cards() == heroes.size() && rows() == heroes.front().heroTiers.size(); });
    EXPECT_TRUE(std::ranges::find(badges, MenuScreenType::HERO) == badges.end());

    MenuController::Instance()->OpenHeroScreen();
    game.Wait(0.2);
    EXPECT_TRUE(std::ranges::find(badges, MenuScreenType::HERO) != badges.end());
    EXPECT_EQ(cards(), heroes.size());
    EXPECT_EQ(game.TextOf("HeroCard#1/Name"), HeroManager::Instance()->GetHero(HeroID::sir_ralf)->NameTranslation());
    game.TapWhenReady("HeroCard#1");
    game.Wait(0.6);
    EXPECT_EQ(rows(), heroes.front().heroTiers.size());
    EXPECT_TRUE(game.Sees("Tier2/Buy"));
}

// Filled as binding will fill them, so that their texts are typeset ahead; the page binds them from what holds when it
// first opens.
TEST_F(PagesAheadTest, TheHeroCardsAreFilledAheadAndBoundFromWhatHoldsWhenThePageOpens) {
    game.ReachMenu();
    const auto& heroes = ContentHeroes::Instance().heroes;
    const auto cards = [] {
        return Page(MenuScreenType::HERO).GetAllInChildren<HeroScreenHeroItemView>(IncludeInactive::Yes);
    };
    game.Until("the hero cards to be filled", [&] {
        const auto made = cards();
        return made.size() == heroes.size() && !made.back()->heroNameText->GetText().empty();
    });
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const HeroScreenHeroItemView& card = *cards()[i];
        EXPECT_EQ(card.heroNameText->GetText(), HeroManager::Instance()->GetHero(heroes[i].heroID)->NameTranslation());
        EXPECT_EQ(card.rarityTabController->SelectedTab(), nullptr) << i;
    }

    HeroData& first = GameData::GetHeroData(heroes.front().heroID);
    first.AddHero(1, 3);
    MenuController::Instance()->OpenHeroScreen();
    game.Wait(0.2);
    EXPECT_EQ(game.TextOf("HeroCard#1/Rarity1"), std::to_string(first.GetOwnedCopies(1)));
    const auto& tabs = cards().front()->rarityTabController;
    EXPECT_EQ(tabs->SelectedTab(), &*tabs->Tabs().at(static_cast<std::size_t>(first.HighestOwnedDuplicateTier() - 1)));
}

// A kind of work whose cost is not known yet waits for a budget of its own, lest it begin in one that the kind before
// it has nearly spent and run far past its end.
TEST_F(PagesAheadTest, EachBudgetIsSpentOnOneKindOfWorkAtATime) {
    ExpectEachBudgetSpentOnOneKind(std::chrono::seconds(1));
}

// The last step of a kind is a step like the others: where a budget holds only one, the one in which the last tab of
// the ad ladder, or the last of anything, is made does nothing else.
TEST_F(PagesAheadTest, ABudgetThatHoldsOneStepIsSpentOnOneKindOfWorkWhereAKindEnds) {
    ExpectEachBudgetSpentOnOneKind(std::chrono::microseconds(20));
}

// Once nothing is left, nothing is looked at again until something may have brought work back: an offer that shows up
// unannounced gets its card only once the offers are said to have changed, and the offers of a new day get theirs as
// the day begins.
TEST_F(PagesAheadTest, DoneWorkIsNotLookedOverAndWorkThatComesBackIsDone) {
    game.ReachMenu();
    PagesAhead pages(MenuController::Instance()->screenList);
    game.Until("the work ahead to be done", [&pages] { return !pages.Make(std::chrono::seconds(1)); });
    const auto offers = Offers().AllSpecialOffers();
    const auto hidden = std::ranges::find_if(offers, [](const Ref<SpecialOffer>& offer) {
        return offer->Content().duration != 0 && !offer->Displayed() && !offer->ShouldExcludeFromDisplay() &&
               !dynamic_cast<const Shop::SpecialOffers::SpecialOfferPerDay*>(offer.Get());
    });
    ASSERT_NE(hidden, offers.end());
    const std::size_t cards = CardsOnShopPage();
    ASSERT_EQ(cards, OfferCardsWanted());

    (*hidden)->State().appeared = Time::UtcNow();
    ASSERT_EQ(OfferCardsWanted(), cards + 1);
    EXPECT_FALSE(pages.Make(std::chrono::seconds(1)));
    EXPECT_EQ(CardsOnShopPage(), cards);
    SpecialOffersManager::OffersChangedEvent.Raise();
    while (pages.Make(std::chrono::seconds(1))) {
    }
    EXPECT_EQ(CardsOnShopPage(), cards + 1);

    // From a Wednesday to the Sunday, on which every offer of the week is on sale.
    *Shop::SpecialOffers::SpecialOfferPerDay::DebugOverrideTime = TimeSpan::FromDays(4);
    ASSERT_GT(OfferCardsWanted(), cards + 1);
    while (pages.Make(std::chrono::seconds(1))) {
    }
    EXPECT_EQ(CardsOnShopPage(), OfferCardsWanted());
}

// It only measures texts and loads pictures: the details are filled when a card is tapped.
TEST_F(PagesAheadTest, ReadyingTheHeroDetailsAheadShowsNothingOfThem) {
    game.ReachMenu();
    HeroScreenUI& list = *Page(MenuScreenType::HERO).GetInChildren<HeroScreenUI>(IncludeInactive::Yes);
    const auto rows = [] { return Page(MenuScreenType::HERO).GetAllInChildren<HeroUpgradeRow>(IncludeInactive::Yes); };
    game.Until("the tier rows to be made",
               [&] { return rows().size() == ContentHeroes::Instance().heroes.front().heroTiers.size(); });
    while (list.ReadyAhead()) {
    }

    EXPECT_TRUE(list.heroInfoUI->heroOverview->nameText->GetText().empty());
    EXPECT_TRUE(list.heroInfoUI->heroOverview->tierLabels.skillDescriptionText->GetText().empty());
    for (const HeroUpgradeRow* row : rows()) {
        EXPECT_FALSE(row->IsFaceShown());
        EXPECT_TRUE(row->tierLabels.healthText->GetText().empty());
        EXPECT_TRUE(row->costText->GetText().empty());
    }
}

// As with every picture read ahead, one that cannot be read is reported only once it is drawn.
TEST_F(PagesAheadTest, AHeroPictureThatCannotBeReadIsReportedWhenItsDetailsShowIt) {
    game.ReachMenu();
    auto& hero = ContentHeroes::Edit().heroes.front();
    hero.pasiveIconSprite = Sprite("nothing");
    const ExpectedErrors missing("nothing");
    const HeroInfoUI& details = *Page(MenuScreenType::HERO).GetInChildren<HeroInfoUI>(IncludeInactive::Yes);
    details.heroOverview->ReadyAhead(hero, 1);
    details.heroUpgradesPanel->ReadyAhead(hero, hero.heroTiers.front());
    game.Wait(1);
    EXPECT_EQ(missing.Count(), 0);

    MenuController::Instance()->OpenHeroScreen();
    game.TapWhenReady("HeroCard#1");
    game.Wait(0.5);
    EXPECT_EQ(missing.Count(), 1);
}

} // namespace
} // namespace Kestrun
