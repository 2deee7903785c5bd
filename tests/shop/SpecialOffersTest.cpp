/*
 * Drives special offers through their life: triggers bring them up, the clock ends them, and
 * purchases in hard currency or through the store grant their contents. Tests fill the content
 * tables and remote settings first, then call Begin, which restarts the game and records the
 * windows it asks for in order. Since Begin can be called again, it also shows what survives a
 * restart. The starter pack tests add a countdown and a last chance on top.
 */
#include "core/ITutorialStatus.h"
#include "shop/ShopEvents.h"
#include "support/engine/ScriptedRandom.h"
#include "support/rules/ShopTest.h"

using namespace Kestrun;
using namespace testing;

namespace {

class SpecialOffersTest : public ShopTest {
protected:
    SpecialOffersTest() {
        // A value of 1 makes a trigger fire at its first hit. Some tests overwrite entry 0, so
        // "rotating" has to stay in front.
        for (const char* id : {"rotating", "defeat", "end_dice_tutorial", "offer_buy"})
            content.shop.triggers.push_back({.id = id, .value = 1});
    }

    /// By default it lasts an hour and costs 4 hard currency.
    ContentShop::ParsedSpecialOffer& Add(std::string id, std::string trigger, int duration = 60) {
        // The returned row lies in a growing list, so finish with it before adding the next one.
        return content.shop.specialOffers.emplace_back(ContentShop::ParsedSpecialOffer{.id = std::move(id),
                                                                                       .duration = duration,
                                                                                       .triggerId = std::move(trigger),
                                                                                       .costType = CurrencyType::Hard,
                                                                                       .hardCost = 4});
    }

    void AddForDice(std::string id, std::vector<int> dice, const std::vector<int>& shards) {
        auto& row = Add(std::move(id), "defeat");
        row.dieIds = std::move(dice);
        row.dieShards = shards;
        row.dieExps.assign(shards.size(), 5);
    }

    /// Starts the game anew, noting the windows that it asks for.
    void Begin() {
        // The listeners are added after the restart, so windows requested during it are not noted.
        Restart();
        windows.clear();
        ShopEvents::OnSpecialOfferWindowRequested.Get().AddListener(
            [this](SpecialOffer& offer) { windows.push_back(offer.Id()); });
        ShopEvents::OnSpecialOfferRewardWindowRequested.Get().AddListener(
            [this](SpecialOffer& offer) { windows.push_back("reward " + offer.Id()); });
    }

    static SpecialOffer& Offer(std::string_view id) {
        for (const auto& offer : Offers().AllSpecialOffers()) {
            if (offer->Id() == id)
                return *offer;
        }
        // An unknown id fails the test at once, as there is no offer to refer to.
        throw std::out_of_range(std::string(id));
    }

    template <class List>
    static std::vector<std::string> Ids(const List& offers) {
        std::vector<std::string> ids;
        ids.reserve(offers.size());
        for (const auto& offer : offers)
            ids.push_back(offer->Id());
        return ids;
    }

    static std::vector<std::string> Displayed() { return Ids(Offers().DisplayedSpecialOffers()); }
    // Moves the clock without running a frame; a check made while the game runs needs RunFor as
    // well.
    void PassMinutes(double minutes) { clock->Advance(minutes * 60); }

    std::vector<std::string> windows;
};

TEST(SpecialOfferTimeTest, TheTimeLeftShowsItsTwoLargestUnits) {
    // 77 hours are 3 days and 5 hours. Smaller units are cut off, not rounded, so 86399 seconds
    // stay at 23h 59m, and a negative time shows as zero.
    const std::pair<double, const char*> cases[] = {{-1, "00m 00s"},    {3599, "59m 59s"}, {3600, "1h 00m"},
                                                    {86399, "23h 59m"}, {86400, "1d 00h"}, {77 * 3600, "3d 05h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SpecialOffer::GetString(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(SpecialOffersTest, ATriggerNeedsItsHitsAndItsCooldownAndOnlyTheCooldownSurvivesARestart) {
    content.shop.triggers[0] = {.id = "rotating", .value = 2, .cooldown = 60};
    Add("deal", "rotating", 10);
    Begin();
    Offers().TryTrigger("rotating");
    // The restart forgets the first hit, so the next one is again the first of the two needed.
    Begin();
    Offers().TryTrigger("rotating");
    EXPECT_THAT(Displayed(), IsEmpty());
    Offers().TryTrigger("rotating");
    EXPECT_THAT(windows, ElementsAre("deal"));

    PassMinutes(9);
    Begin();
    EXPECT_THAT(Displayed(), ElementsAre("deal"));
    PassMinutes(2);
    // After 11 minutes the 10-minute offer is over, while the 60-minute cooldown still blocks its
    // trigger. These hits count all the same: at 61 minutes a single one is enough, although the
    // trigger needs two.
    for (int hit = 0; hit < 3; ++hit)
        Offers().TryTrigger("rotating");
    EXPECT_THAT(Displayed(), IsEmpty());

    PassMinutes(50);
    Offers().TryTrigger("rotating");
    EXPECT_THAT(Displayed(), ElementsAre("deal"));
}

TEST_F(SpecialOffersTest, DuringTheTutorialsOnlyTheStarterPackIsTriggered) {
    struct Tutorials final : ITutorialStatus, Tracked {
        bool Finished() const override { return false; }
        bool InProgress() const override { return true; }
        bool SpellsUnlocked() const override { return false; }
    } tutorials;
    Add("deal", "rotating");
    Add("starter_pack_0", "end_dice_tutorial");
    Begin();
    ITutorialStatus::Register({tutorials, tutorials});

    Offers().TryTrigger("rotating");
    Offers().TryTrigger("end_dice_tutorial", {}, {}, {}, {}, true);
    EXPECT_THAT(windows, ElementsAre("starter_pack_0"));
}

TEST_F(SpecialOffersTest, ADefeatBringsUpTheOfferForTheHeroAndThenThoseForTheDice) {
    Add("any", "defeat").heroId = {3, 4};
    AddForDice("second", {103}, {1});
    AddForDice("third", {301}, {1});
    AddForDice("weapons", {103, 301}, {1, 1});
    AddForDice("own", {1}, {1});
    AddForDice("own_and_third", {1, 301}, {1, 1});
    AddForDice("own_and_second", {1, 103}, {1, 1});
    Add("hero", "defeat").heroId = {2, 1};
    Begin();
    // The weapons keep their places.
    ScriptedRandom::Install().values.assign(8, 0.9f);

    // Eight offers and nine defeats, so the last defeat brings up nothing. Hero 1 is listed in
    // "hero", which is narrowed to that hero; "any" lists others, comes last and keeps both. Pairs
    // that include die 1 go before that die alone, then comes the pair of the other two dice, then
    // each of those.
    for (int defeat = 0; defeat < 9; ++defeat)
        Offers().TryTrigger("defeat", Heroes().GetHero(1), Dice().GetDie(1), Dice().GetDie(103), Dice().GetDie(301));

    EXPECT_THAT(windows,
                ElementsAre("hero", "own_and_second", "own_and_third", "own", "weapons", "third", "second", "any"));
    EXPECT_THAT(Offer("hero").State().hero, ElementsAre(static_cast<HeroID>(1)));
    EXPECT_THAT(Offer("any").State().hero, SizeIs(2));
    EXPECT_EQ(Offer("weapons").State().dieA, 103);
    EXPECT_EQ(Offer("weapons").State().dieB, 301);
}

TEST_F(SpecialOffersTest, ADieAtItsHighestTierIsOfferedExperienceAndAnyOtherShards) {
    AddForDice("experience", {102, 103}, {0});
    AddForDice("shards", {102, 103}, {9});
    // Cutting the table to two tiers puts die 103 at its highest, while 102 can still rise.
    content.HeroDie(103).heroDieTiers.resize(2);
    Begin();
    ASSERT_TRUE(Dice().GetDie(103)->IsMaxTier());

    for (int round = 0; round < 6; ++round) {
        const bool maxed = round % 2 == 0;
        // Locks what the last round brought up, so that the same offer can come up again.
        Offers().DebugLockAllOffers();
        Offers().TryTrigger("defeat", {}, Dice().GetDie(maxed ? 103 : 102));
        EXPECT_EQ(windows.back(), maxed ? "experience" : "shards");
    }
}

TEST_F(SpecialOffersTest, TwoDiceAreDrawnFromDifferentFamilies) {
    AddForDice("pair", {102, 103, 301}, {1, 1});
    Begin();
    for (int draw = 0; draw < 12; ++draw) {
        Offers().DebugUnlockOffer(Offer("pair"));
        // The hundreds of an id give the family: 102 and 103 are both 1, and 301 is 3, so a valid
        // pair must contain 301. Repeating the draw gives a wrong pair more chances to appear.
        EXPECT_NE(Offer("pair").State().dieA / 100, Offer("pair").State().dieB / 100);
    }
}

TEST_F(SpecialOffersTest, AHardPurchaseGrantsTheOfferThatWasPaidForOnceAndSkipsWhatDoesNotExist) {
    // Never triggered; its 9999 soft currency would show up if the wrong offer were granted.
    Add("decoy", "never").soft = 9999;
    auto& row = Add("deal", "rotating");
    row.soft = 50;
    row.heroId = {99, 2};
    // The lists are matched by position, and leaving out hero 99 must not shift them: hero 2 gets
    // 1 copy at tier 2. In the same way die 301 takes the second entry for shards and experience.
    row.heroTiers = {1, 2, 3};
    row.heroAmounts = {3, 1};
    row.dieIds = {999, 301};
    row.dieShards = {7, 7};
    row.dieExps = {20, 20};
    Begin();
    const int shards = Dice().GetDie(301)->ShardsBalance();
    const int experience = Dice().GetDie(301)->ExpBalance();
    Offers().TryTrigger("rotating");

    Offers().MakePurchase(Offer("deal"));
    // Already bought, so this is refused: 10 - 4 leaves 6 hard currency, not 2.
    Offers().MakePurchase(Offer("deal"));

    EXPECT_THAT(windows, ElementsAre("deal", "reward deal"));
    Begin();
    EXPECT_EQ(Hard(), 6);
    EXPECT_EQ(Soft(), 150);
    EXPECT_EQ(GameData::GetHeroData(static_cast<HeroID>(2)).GetOwnedCopies(2), 1);
    EXPECT_EQ(Dice().GetDie(301)->ShardsBalance(), shards + 7);
    EXPECT_EQ(Dice().GetDie(301)->ExpBalance(), experience + 20);
    EXPECT_EQ(Offer("deal").State().bought, 1);
    EXPECT_THAT(Displayed(), IsEmpty());
}

TEST_F(SpecialOffersTest, APurchaseResetsItsTriggerFiresTheNextAndFollowsItsChain) {
    content.shop.triggers[0] = {.id = "rotating", .value = 1, .cooldown = 600, .resetOnPurchase = true};
    Add("deal", "rotating").chainId = "sequel";
    Add("sequel", "never").hardCost = 7;
    Add("thanks", "offer_buy");
    // The trigger "off" keeps a row out of the offers altogether.
    Add("retired", "off");
    Begin();
    EXPECT_THAT(Ids(Offers().AllSpecialOffers()), ElementsAre("deal", "sequel", "thanks"));

    Offers().TryTrigger("rotating");
    // Costs 4 of 10 and brings up the reward, then the "offer_buy" offer, then the chained sequel,
    // whose price of 7 is more than the 6 left. It also resets the trigger, so the hit below works
    // despite the 600-minute cooldown.
    Offers().MakePurchase(Offer("deal"));
    Offers().MakePurchase(Offer("sequel"));
    Offers().TryTrigger("rotating");

    EXPECT_THAT(windows, ElementsAre("deal", "reward deal", "thanks", "sequel", "deal"));
    EXPECT_EQ(Hard(), 6) << "The sequel costs more than was left.";
}

TEST_F(SpecialOffersTest, APermanentOfferStaysUntilTheStoreHasBeenPaid) {
    // A duration of 0 makes the offer permanent: it has no time left to show and is listed apart
    // from the displayed ones.
    auto& row = Add("forever", "never", 0);
    row.costType = CurrencyType::IAP;
    row.bundleId = "bundle.forever";
    row.iapPrice = 4.99f;
    row.dieType = static_cast<DieType>(1);
    row.dieShards = {3};
    row.dieExps = {0};
    Begin();
    EXPECT_THAT(Displayed(), IsEmpty());
    EXPECT_EQ(Offer("forever").GetTimeLeft(), std::nullopt);
    EXPECT_EQ(Offer("forever").GetCostString(), "$4.99");

    Offers().MakePurchase(Offer("forever"));
    Store().Cancel();
    Settle();
    EXPECT_THAT(Ids(Offers().PermanentSpecialOffers()), ElementsAre("forever"));

    Offers().MakePurchase(Offer("forever"));
    // Asked for twice during one checkout, it must be paid for and reported once.
    Offers().MakePurchase(Offer("forever"));
    Pay();
    EXPECT_THAT(TakeEventNames(), Contains("new_offer_buy_bundle.forever").Times(1));
    Begin();
    EXPECT_THAT(Offers().PermanentSpecialOffers(), IsEmpty());
    EXPECT_EQ(Dice().GetDie(102)->ShardsBalance(), 3) << "A locked die of the type gets its share.";
    EXPECT_EQ(Dice().GetDie(301)->ShardsBalance(), 0);
}

TEST_F(SpecialOffersTest, WeekdayOffersAreSoldWithoutLimitOnTheirDayAndOnSundays) {
    // A trigger named after a weekday puts the offer on sale that day, whether or not the name has
    // a capital letter.
    Add("r_dice_pack_hero_wed", "Wednesday", 0);
    Add("r_dice_pack_hero_thu", "thursday", 0);
    Add("r_dice_pack_hero_mega", "rotating", 60);
    Begin();
    const auto onSale = [] { return Ids(Offers().SpecialOffersPerDay()); };
    SpecialOffer& wednesday = Offer("r_dice_pack_hero_wed");
    Offers().MakePurchase(wednesday);
    Offers().MakePurchase(wednesday);
    EXPECT_EQ(wednesday.State().bought, 2);
    EXPECT_EQ(wednesday.GetTimeLeft(), "11h 59m");

    Offers().TryTrigger("rotating");
    EXPECT_THAT(onSale(), ElementsAre("r_dice_pack_hero_wed", "r_dice_pack_hero_mega"));
    EXPECT_THAT(Displayed(), IsEmpty());
    // Twelve hours lead from Wednesday into Thursday, and also well past the 60 minutes of the
    // mega pack.
    PassMinutes(12 * 60);
    EXPECT_THAT(onSale(), ElementsAre("r_dice_pack_hero_thu"));

    Offers().DebugChangeDay(Weekday::Sunday);
    EXPECT_THAT(onSale(), ElementsAre("r_dice_pack_hero_wed", "r_dice_pack_hero_thu"));
    int notices = 0;
    // The listener asks for the time left while the event is still being raised. Neither that
    // nested call nor the second one below may raise it again, or the listener would keep calling
    // itself.
    const auto listening = SpecialOffersManager::OffersChangedEvent.Subscribe([&] {
        ++notices;
        wednesday.GetTimeLeft();
    });
    wednesday.GetTimeLeft();
    wednesday.GetTimeLeft();
    EXPECT_EQ(notices, 1);
}

TEST_F(SpecialOffersTest, RemoteOverridesChangeACopyAndUnreadableListsKeepTheTablesValue) {
    AddForDice("deal", {1}, {2});
    AddForDice("junk", {1}, {2});
    // The range 101-103 becomes three ids. Two experience values lengthen the shard list to two,
    // padded with 0, and a cost that is not a number becomes 0. In "junk" the unreadable lists
    // change nothing, but the soft amount still applies.
    SetRemote(RemoteConfig::SpecialOffersConfigKey, R"({"special_offers": [
        {"id": "deal", "trigger": "rotating", "dice_id": "101-103;201", "die_exp": "4;5", "cost_hard": "free"},
        {"id": "junk", "dice_id": "1;x", "die_shards": "3;", "soft_amount": "8"}]})");
    SetRemote(RemoteConfig::OfferTriggersConfigKey, R"({"triggers": [{"id": "rotating", "value": "2"}]})");
    Begin();

    const auto& deal = Offer("deal").Content();
    EXPECT_THAT(deal.dieIds, ElementsAre(101, 102, 103, 201));
    EXPECT_THAT(deal.dieShards, ElementsAre(2, 0));
    EXPECT_EQ(deal.shopVariant, ContentShop::ParsedSpecialOffer::DieShardsVariant);
    EXPECT_EQ(deal.hardCost, 0);
    EXPECT_EQ(ContentShop::Instance().specialOffers[0].hardCost, 4);

    const auto& junk = Offer("junk").Content();
    EXPECT_THAT(junk.dieIds, ElementsAre(1));
    EXPECT_THAT(junk.dieShards, ElementsAre(2));
    EXPECT_EQ(junk.soft, 8);

    Offers().TryTrigger("rotating");
    EXPECT_THAT(windows, IsEmpty());
    Offers().TryTrigger("rotating");
    EXPECT_THAT(windows, ElementsAre("deal"));
}

class StarterPackTest : public SpecialOffersTest {
protected:
    StarterPackTest() {
        // Both packs share one trigger; the remote type decides which of them is in play, the
        // first if none is set.
        Add("starter_pack_0", "end_dice_tutorial");
        Add("starter_pack_1", "end_dice_tutorial").heroId = {2, 3};
    }

    static void EndDiceTutorial() { Offers().TryTrigger("end_dice_tutorial", {}, {}, {}, {}, true); }

    void BeginWithStarterPack() {
        Begin();
        Offers().TryShowStarterPack();
    }
};

TEST_F(StarterPackTest, ItCountsDownGetsALastChanceAndStaysAwayOnceDeclined) {
    BeginWithStarterPack();
    EXPECT_THAT(windows, IsEmpty());
    EndDiceTutorial();
    EXPECT_TRUE(Offers().IsStarterPackActive());
    EXPECT_FALSE(Offers().IsStarterPackLastChance());

    // The pack lasts 60 minutes, and the frames that follow let the running game notice the end.
    PassMinutes(61);
    App().RunFor(3);
    EXPECT_TRUE(Offers().IsStarterPackLastChance());
    EXPECT_THAT(windows, SizeIs(1)) << "A countdown begun in play does not interrupt it.";

    BeginWithStarterPack();
    EXPECT_THAT(windows, ElementsAre("starter_pack_0"));
    Offers().EndedStarterPack();

    BeginWithStarterPack();
    App().RunFor(3);
    EXPECT_THAT(windows, IsEmpty());
    EXPECT_FALSE(Offers().IsStarterPackLastChance());
}

TEST_F(StarterPackTest, ACountdownThatEndedWhileTheGameWasClosedShowsTheLastChanceAtTheStart) {
    Begin();
    EndDiceTutorial();
    // No frame runs once the time is up, so the end is first noticed at the next start.
    PassMinutes(61);
    BeginWithStarterPack();
    Settle();
    EXPECT_THAT(windows, ElementsAre("starter_pack_0"));
}

TEST_F(StarterPackTest, BuyingItGrantsBothEntitlementsAndEndsIt) {
    Begin();
    EndDiceTutorial();
    Offers().MakePurchase(*Offers().StarterPackOffer());
    PassMinutes(61);
    App().RunFor(3);

    BeginWithStarterPack();
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
    EXPECT_TRUE(GameData::AccountData().NoEnergyActive());
    EXPECT_FALSE(Offers().StarterPackOffer()->State().isLastDisplay);
    EXPECT_THAT(windows, IsEmpty());
}

TEST_F(StarterPackTest, TheConfiguredTypeDecidesWhichPackThereIsIfAny) {
    Begin();
    GameData::AccountData().ActivateNoAds();
    EndDiceTutorial();
    EXPECT_FALSE(Offers().IsStarterPackActive()) << "The player owns half of it.";

    SetRemote(RemoteConfig::StarterPackTypeKey, "1");
    // EndDiceTutorial is not called again here: the hit from before the restart is enough for the
    // newly configured pack.
    BeginWithStarterPack();
    EXPECT_THAT(windows, ElementsAre("starter_pack_1"));
    EXPECT_THAT(Offers().StarterPackOffer()->State().hero, ElementsAre(static_cast<HeroID>(2)));

    // No pack belongs to type 3, so the calls below must do nothing.
    SetRemote(RemoteConfig::StarterPackTypeKey, "3");
    BeginWithStarterPack();
    EndDiceTutorial();
    Offers().TryShowStarterPackLastTime();
    Offers().EndedStarterPack();
    EXPECT_THAT(windows, IsEmpty());
}

} // namespace
