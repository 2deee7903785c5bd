/*
 * Plays through offers as a player meets them: on the shop page, in popups, in the carousel and
 * through the starter pack and no-ads windows. A test typically brings an offer up by its id, acts
 * through taps or window requests, and then compares balances, offer state and the number of open
 * windows. The offers, the windows and the save data are shared singletons, so the order of steps
 * matters: a popup still open changes what the next request does. Waits stand between an action
 * and its check wherever an animation or a timer has to run first.
 */
#include "data/dice/DieManager.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/dice/info/DieInfoUI.h"
#include "shop/ShopEvents.h"
#include "shop/view/offer_cards/OfferCardLayout.h"
#include "shop/view/offer_cards/SpecialOfferDisplays.h"
#include "shop/view/offer_grids/SpecialOffersGridSnap.h"
#include "shop/view/offer_variants/SpecialOfferVariant.h"
#include "shop/view/windows/SpecialOfferPopupWindow.h"
#include "support/game/ShopPageTest.h"

namespace Kestrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using UI::MainMenu::SpecialOffers::SpecialOfferDisplay;
using enum CurrencyType;

class OfferViewsTest : public ShopPageTest {
protected:
    // Looked up anew at each call and not kept in the fixture, because some tests restart the game
    // half-way.
    static SpecialOffersManager& Offers() { return *SpecialOffersManager::Instance(); }
    static StarterPackState& Pack() { return GameData::SpecialOffersData().starterPack; }

    static UI::MainMenu::SpecialOffersGridSnap& Carousel() {
        return *Playtest::Sight::FindActive("TimedOffers/Carousel")->Get<UI::MainMenu::SpecialOffersGridSnap>();
    }

    // Drags evenly about the middle of the carousel, with the sign giving the direction: -900
    // starts 450 right of the middle and ends 450 left of it. The wait lets the carousel settle
    // before its page is read.
    void Swipe(float distance) const {
        const Vec2 middle = game.Get("TimedOffers/Carousel").WorldRect().Centre();
        game.Drag(middle - Vec2(distance / 2, 0), middle + Vec2(distance / 2, 0));
        game.Wait(0.6);
    }

    // Puts the starter pack into the state in which it may be shown one last time: it appeared 30
    // days ago and its last display is flagged. Both are written straight into the saved state, so
    // nothing is opened by this alone.
    static void ReachLastChance() {
        BringUp(Offers().StarterPackOffer()->Id()).State().appeared = Time::UtcNow().AddDays(-30);
        Pack().isLastDisplay = true;
    }
};

TEST_F(OfferViewsTest, EveryOfferFitsItsPopup) {
    for (const auto& offer : Offers().AllSpecialOffers()) {
        // Some offers may refuse to be displayed even when brought up, and those have no popup to
        // look at.
        if (!BringUp(offer->Id()).Displayed())
            continue;
        Windows().Show_SpecialOfferWindow(*offer);
        game.Wait(0.1);
        EXPECT_TRUE(SpecialOfferPopupWindow::Opened()) << offer->Id();
        EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty()) << offer->Id();
        // The offer is taken away before the next one is brought up, since a request made while
        // another popup is open would be dropped.
        Offers().DebugLockOffer(*offer);
    }
}

TEST_F(OfferViewsTest, AnOfferBoughtInItsPopupGivesWayToItsRewardsAndTheNextOfferWaitsForThose) {
    SpecialOffer& next = BringUp("hot_anvil");
    SpecialOffer& offer = BringUp("armoury_magic");
    const int cost = offer.Content().hardCost;
    Windows().Show_SpecialOfferWindow(offer);
    // Requested behind the first popup on purpose. The last expectation of the test relies on this
    // request leading to nothing.
    Windows().Show_SpecialOfferWindow(next);

    // One short of the price, so the tap on Buy must leave the offer unbought and its popup open
    // for the second attempt.
    SetBalance(Hard, cost - 1);
    game.TapWhenReady("OfferWindow/Buy");
    EXPECT_EQ(offer.State().bought, 0);

    // Enough for two purchases, so that being charged twice would show as a balance of 0 instead
    // of one price left.
    SetBalance(Hard, 2 * cost);
    game.TapWhenReady("OfferWindow/Buy");
    game.Wait(0.5);
    EXPECT_EQ(Balance(Hard), cost);
    EXPECT_EQ(Balance(Soft), offer.Content().soft);
    EXPECT_THAT(game.TextOf("OfferRewardWindow"), HasSubstr("Magic armaments power up!"));

    // Unlike the request behind the offer's popup, one made behind the reward window is kept:
    // nothing shows until the rewards are collected, and then the offer opens. Closing it must
    // leave no window, which it would not if the earlier request had been kept as well.
    Windows().Show_SpecialOfferWindow(next);
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("OfferWindow"));
    game.TapWhenReady("Collect");
    game.TapWhenReady("OfferWindow/Close");
    game.Wait(0.5);
    EXPECT_EQ(OpenWindows(), 0) << "the request made while the first popup was open is dropped";
}

TEST_F(OfferViewsTest, DailyAndPermanentOffersAreBoughtOnThePage) {
    SpecialOffer& daily = *Offers().SpecialOffersPerDay().front();
    SetBalance(Hard, 2 * daily.Content().hardCost);
    game.ScrollTo("DailyOffers/Buy");
    // The spot is remembered before the first tap, so the second lands on the same place whatever
    // stands there by then. The balance would pay for two, which leaves the offer's own limit to
    // keep the count at 1.
    const Vec2 button = Playtest::Spot("DailyOffers/Buy").Point();
    game.Tap(button);
    game.Tap(button);
    EXPECT_EQ(daily.State().bought, 1);
    WindowManager::Instance()->CloseAllWindows();

    SpecialOffer& permanent = *Offers().PermanentSpecialOffers().front();
    // Cancelling in the store must leave the offer as it was, so the same card can be pressed
    // again for the purchase that goes through.
    Press("PermanentOffers/Buy#1");
    AnswerStore("Cancel");
    EXPECT_EQ(permanent.State().bought, 0);
    Press("PermanentOffers/Buy#1");
    AnswerStore("Buy");
    EXPECT_EQ(Balance(Key), permanent.Content().key);
    game.Until("OfferRewardWindow/Collect");
    EXPECT_FALSE(IsOnPage("PermanentOffers/OfferCard#2"));
}

// A card is used again for whichever offer takes its place, whose rewards may be laid out otherwise.
TEST_F(OfferViewsTest, ACardShowsOnlyTheLayoutOfTheOfferThatItHolds) {
    // Kept as a number, to be compared again after the card has held another offer and been given
    // back.
    const int later = BringUp("armoury_magic").Content().shopVariant;
    game.Wait(0.1);
    const auto& card = *Playtest::Sight::FindActive("TimedOffers/OfferCard#1")->Get<SpecialOfferDisplay>();
    // Collects the indices of all active layouts, not just the first, so a layout left on beside
    // the right one makes the comparison fail. An offer's shopVariant is an index into the same
    // list.
    const auto shownLayouts = [&card] {
        std::vector<int> shown;
        for (std::size_t i = 0; i < card.rewardVariants.size(); ++i) {
            if (card.rewardVariants[i]->GetNode().IsActiveSelf())
                shown.push_back(static_cast<int>(i));
        }
        return shown;
    };
    EXPECT_THAT(shownLayouts(), ElementsAre(later));

    // It ends sooner, and so takes the first card.
    SpecialOffer& sooner = BringUp("rally_jarvo");
    // If both offers used one layout, the checks around this would pass without the card ever
    // changing.
    ASSERT_NE(sooner.Content().shopVariant, later);
    EXPECT_THAT(shownLayouts(), ElementsAre(sooner.Content().shopVariant));
    Offers().DebugLockOffer(sooner);
    EXPECT_THAT(shownLayouts(), ElementsAre(later));
}

// Each currency an offer grants is listed once, two blanks from the next.
TEST_F(OfferViewsTest, ACardListsTheCurrenciesOfItsOfferTwoBlanksApart) {
    std::vector<std::string> labels;
    // The cards are numbered from 1, and the loop ends at the first number for which no active
    // card is found.
    for (int card = 1;
         const auto* node = Playtest::Sight::FindActive(fmt::format("PermanentOffers/OfferCard#{}", card)); ++card) {
        for (const auto& variant : node->Get<SpecialOfferDisplay>()->rewardVariants) {
            if (variant->GetNode().IsActiveSelf())
                labels.push_back(variant->currencyLabel->GetText());
        }
    }
    EXPECT_THAT(labels, IsSupersetOf({"+500 <sprite name=hard>  +5000 <sprite name=soft>  +10 <sprite name=keys>",
                                      "+1000 <sprite name=soft>"}));
}

// A card's first sparkle is made ahead where it is to play, and made anew if the rewards are laid out otherwise by the
// time the card shows.
TEST_F(OfferViewsTest, ACardsFirstSparklePlaysOverTheRewardsThatItShows) {
    using UI::MainMenu::SpecialOffers::CardUse;
    SpecialOffer& ahead = BringUp("armoury_magic");
    // The list is built once, before the first round, so both offers are already up when the first
    // card is made. The first round shows the offer that the sparkle was made for, the second one
    // with possibly another layout.
    for (SpecialOffer* shown : {&ahead, &BringUp("rally_jarvo")}) {
        auto& card = Engine::Instantiate([](Node& parent) -> auto& { return BuildOfferCard(parent, CardUse::Shop); },
                                         MenuController::Instance()->GetNode());
        // The card stays inactive from its creation until it holds the offer to be shown, so the
        // sparkle is made while nothing is visible yet.
        card.GetNode().SetActive(false);
        card.Init(ahead);
        card.MakeSparkleAhead();
        card.Init(*shown);
        card.GetNode().SetActive(true);
        game.Wait(0.1);
        // Only the box of the shown layout may have a child, and that child must be active.
        // Counting children as well as active ones catches a sparkle that was merely hidden in the
        // old layout's box instead of being removed.
        for (int i = 0; i < std::ssize(card.rewardVariants); ++i) {
            const Node& box = *card.rewardVariants[static_cast<std::size_t>(i)]->animBox;
            const bool current = i == shown->Content().shopVariant;
            EXPECT_EQ(box.ChildCount(), current ? 1 : 0) << shown->Id() << " " << i;
            EXPECT_EQ(std::ranges::count_if(box.Children(), &Node::IsActiveSelf), current ? 1 : 0)
                << shown->Id() << " " << i;
        }
        // Destroyed by hand, as the card hangs on the menu itself and would otherwise still be
        // there in the next round.
        card.GetNode().Destroy();
    }
}

TEST_F(OfferViewsTest, AnOfferThatRunsOutLeavesThePageAndClosesItsPopup) {
    SpecialOffer& offer = BringUp("hot_anvil");
    // Set before the popup opens, and short enough to run out during the wait below, so the offer
    // ends while its popup is on screen.
    Offers().DebugTimeToLeftForSpecialOffer(offer, 1.f / 60);
    Windows().Show_SpecialOfferWindow(offer);
    game.Wait(1.5);
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_FALSE(IsOnPage("TimedOffers"));
}

TEST_F(OfferViewsTest, TilesLeadToTheDieOrHeroThatTheyShow) {
    const SpecialOffer& pair = BringUp("matched_pair");
    game.Wait(0.1);
    // Only the first entry names its type, and the second takes it over. The die ids come from the
    // offer's state because they are chosen for the offer, not fixed by its content.
    for (const auto& [tile, dieID] :
         {std::pair{"TimedOffers/Die#1", pair.State().dieA}, {"TimedOffers/Die#2", pair.State().dieB}}) {
        Press(tile);
        game.Wait(0.5);
        EXPECT_THAT(Playtest::Sight().TextOf(Windows().CurrentDieInfoUI()->GetNode()),
                    HasSubstr(DieManager::Instance()->GetDie(dieID)->NameTranslation()));
        // The info window has to go before the next round, or it would cover the second tile.
        WindowManager::Instance()->CloseAllWindows();
    }

    // It ends sooner, and so comes first.
    BringUp("rally_jarvo");
    game.Wait(0.1);
    game.Tap("TimedOffers/Hero");
    EXPECT_EQ(MenuController::Instance()->CurrentActiveScreenType(), MenuScreenType::HERO);
}

TEST_F(OfferViewsTest, TheCarouselTurnsOnePageASwipeAndOneByItself) {
    RestartWithRemote(R"({"sp_swipe_time": 2})");
    // Three offers make three pages, counted from 0, which is the fewest that tells turning on
    // from turning back.
    for (const char* id : {"armoury_magic", "armoury_mind", "matched_pair"})
        BringUp(id);
    OpenShop();
    game.Wait(5);
    EXPECT_EQ(Carousel().CurrentPage(), 1);

    // Starting on page 1, a drag of 100 is too short and changes nothing, -900 leads on to page 2,
    // another -900 wraps round to 0, and 900 wraps back to 2. The order of the entries matters, as
    // each starts where the last one ended.
    for (const auto& [distance, page] : {std::pair{-100.f, 1}, {-900.f, 2}, {-900.f, 0}, {900.f, 2}}) {
        Swipe(distance);
        EXPECT_EQ(Carousel().CurrentPage(), page) << distance;
    }
    EXPECT_NEAR(Playtest::Sight::FindActive("TimedOffers/OfferCard#3")->Position().x, 540, 1);

    // The carousel stands on page 2 when only pages 0 and 1 remain, so it has to fall back to 1.
    // The next turn by itself then wraps to 0.
    Offers().DebugLockOffer(Offer("matched_pair"));
    EXPECT_EQ(Carousel().CurrentPage(), 1);
    game.Wait(2);
    EXPECT_EQ(Carousel().CurrentPage(), 0);
}

TEST_F(OfferViewsTest, TheScheduleListsTheWeekAndTakesTheBackKey) {
    Press("DailyOffers/Schedule");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Weekdays/Day#1"), "Monday | Strength dice");
    EXPECT_EQ(game.TextOf("Weekdays/Day#6"), "Saturday | Hero dice");
    game.Back();
    EXPECT_FALSE(game.Sees("OffersScheduleWindow"));
    EXPECT_EQ(OpenWindows(), 0);

    // The second half opens the schedule from a popup instead of the page, where the back key may
    // close only the topmost window.
    Windows().Show_SpecialOfferWindow(BringUp("r_dice_pack_hero_mega"));
    game.TapWhenReady("DailyOfferWindow/Schedule");
    game.Back();
    EXPECT_FALSE(game.Sees("OffersScheduleWindow"));
    EXPECT_TRUE(SpecialOfferPopupWindow::Opened()) << "the popup underneath stays";
}

TEST_F(OfferViewsTest, TheStarterPackIsShownAtStartUpAndBoughtThroughItsBanner) {
    // Copied as a plain number, so that nothing refers to the offer across the restart.
    const int keys = BringUp(Offers().StarterPackOffer()->Id()).Content().key;
    game.Restart(60);
    game.ReachMenu();
    game.TapWhenReady("StarterPackWindow/Close");
    EXPECT_EQ(OpenWindows(), 0);

    // Closing the window at start-up must not use the pack up: it is still on offer behind its
    // banner, and only the purchase removes that.
    OpenShop();
    Press("StarterPackBanner/View");
    game.TapWhenReady("StarterPackWindow/Buy");
    AnswerStore("Buy");
    game.TapWhenReady("Collect");
    EXPECT_EQ(Balance(Key), keys);
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_FALSE(IsOnPage("StarterPackBanner"));
}

TEST_F(OfferViewsTest, QuittingShowsTheStarterPackALastTimeAndAsksBeforeEndingIt) {
    // Only the world page asks whether to quit.
    game.TapWhenReady("WorldTab");
    ReachLastChance();
    // The back key first brings the usual question about quitting, and confirming it brings the
    // pack instead of the end of the game. Closing the pack asks once more, and Cancel there must
    // neither end the pack nor quit.
    game.Back();
    game.TapWhenReady("ConfirmationWindow/Confirm");
    game.TapWhenReady("StarterPackWindow/Close");
    game.TapWhenReady("GiveUpStarterPackWindow/Cancel");
    EXPECT_FALSE(Pack().isEnd);
    EXPECT_FALSE(game.App().QuitRequested());

    // This time the back key leads straight to the question about giving up, without the one about
    // quitting. Confirming does both things: it ends the pack and lets the quit go ahead.
    game.Back();
    game.TapWhenReady("GiveUpStarterPackWindow/Confirm");
    EXPECT_TRUE(Pack().isEnd);
    game.Until("the game to quit", [this] { return game.App().QuitRequested(); });
}

TEST_F(OfferViewsTest, ClosingAllWindowsNeitherAsksAboutTheStarterPackNorEndsIt) {
    ReachLastChance();
    Offers().TryShowStarterPackLastTime();
    ASSERT_TRUE(SpecialOfferPopupWindow::Opened());

    // Subscribed after the pack's popup has opened, so that only a window opened by the closing
    // itself makes the test fail.
    const auto opening = WindowManager::OnWindowOpened.Subscribe([](Window&) { ADD_FAILURE() << "It asked"; });
    WindowManager::Instance()->CloseAllWindows();
    EXPECT_FALSE(SpecialOfferPopupWindow::Opened());
    EXPECT_TRUE(Offers().IsStarterPackLastChance());
}

TEST_F(OfferViewsTest, APopupDestroyedWhileOpenDoesNotKeepOthersAway) {
    SpecialOffer& offer = BringUp("hot_anvil");
    Windows().Show_SpecialOfferRewardWindow(offer);
    // Discarding takes the windows away without a player closing them. It is done once with a
    // reward window and once with an offer popup, since either could leave a mark that something
    // is still open; the last request must then open exactly one window.
    WindowManager::Instance()->DiscardAllWindows();
    Windows().Show_SpecialOfferWindow(offer);
    WindowManager::Instance()->DiscardAllWindows();
    Windows().Show_SpecialOfferWindow(offer);
    EXPECT_EQ(OpenWindows(), 1);
}

TEST_F(OfferViewsTest, TheNoAdsWindowDisplacesOffersAndClosesOnlyWhenBought) {
    RestartWithRemote(R"({"noads_variant": 1})");
    SpecialOffer& offer = BringUp("hot_anvil");
    Windows().Show_SpecialOfferWindow(offer);
    ShopEvents::OnNoAdsWindowRequested.Raise();
    // Asked for again behind the no-ads window, so the count of 0 after the purchase also shows
    // that neither request brings the offer back.
    Windows().Show_SpecialOfferWindow(offer);

    game.TapWhenReady("NoAdsWindow/Buy");
    AnswerStore("Cancel");
    // The window is not asked for again after the cancelled purchase, so this tap works only if it
    // stayed open.
    game.TapWhenReady("NoAdsWindow/Buy");
    AnswerStore("Buy");
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
    EXPECT_EQ(Balance(Key), ContentShop::Instance().GetOffer("no_ads_1")->key_amount);
}

TEST_F(OfferViewsTest, TheNoAdsWindowCannotBeTouchedWhileItWaitsBehindAChest) {
    Press("MagicTab");
    Press("Chest1/Buy");
    game.TapWhenReady("OpenChest");
    game.Until("Collect");
    // Requested while the chest's rewards still wait to be collected, so the window has to stay
    // behind them.
    Windows().ShowNoAdsWindow();
    game.Wait(0.5);

    // Taps the bare position, because the helper that waits for a button to be ready would not try
    // a covered one. The button is active all the same, and a tap that got through would open the
    // simulated store.
    game.Tap(Playtest::Sight::FindActive("NoAdsWindow/Buy")->WorldRect().Centre());
    EXPECT_FALSE(IsOnPage("SimulatedPurchase"));

    game.TapWhenReady("Collect");
    game.TapWhenReady("NoAdsWindow/Close");
    EXPECT_EQ(OpenWindows(), 0);
}

TEST_F(OfferViewsTest, AnUpsellThatFallsDueOnLeavingABattleOpensInTheMenu) {
    // These settings make the upsell due as soon as one battle is left. It falls due between
    // battle and menu, so the request must last until the menu exists.
    RestartWithRemote(R"({"interstitial": 1, "no_ads_counter": 1})");
    game.StartBattle({});
    game.TapWhenReady("Pause");
    game.TapWhenReady("PauseWindow/Leave");
    game.TapWhenReady("ConfirmationWindow/Confirm");

    game.Until("NoAdsWindow/Buy");
    EXPECT_TRUE(MenuController::HasInstance());
}

TEST_F(OfferViewsTest, APurchaseIsGrantedAfterItsWindowHasGone) {
    Windows().ShowNoAdsWindow();
    game.TapWhenReady("NoAdsWindow/Buy");
    // The window goes while the store is still waiting for its answer, so the grant must not
    // depend on anything that the window owns.
    WindowManager::Instance()->CloseAllWindows();
    AnswerStore("Buy");
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
}

} // namespace

} // namespace Kestrun
