/*
 * Follows real-money purchases from MakePurchase through the store's answer to the grant, the
 * events and the attribution report. Most tests use the local store, where Pay and Cancel answer
 * the open checkout; one swaps in a store that leaves several checkouts open at once. The
 * fixture's row "hard_0" adds 100 hard currency to a starting balance of 10, which is where the
 * expected sums come from.
 */
#include "data/save/PlayerSettings.h"
#include "engine/storage/Files.h"
#include "platform/local/LocalAttributionService.h"
#include "shop/CurrencyUtils.h"
#include "shop/ShopEvents.h"
#include "shop/store/StoreManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/rules/ShopTest.h"

using namespace Kestrun;
using namespace testing;

namespace {

/// A store that keeps every checkout open until the test answers it, in any order.
class OpenCheckouts final : public Platform::IStore {
public:
    void Initialize(std::vector<Platform::StoreProduct>) override {}
    std::string PriceText(std::string_view) const override { return "$1.00"; }
    // Answers are kept by position, so two purchases of the same product can be answered
    // differently.
    void Purchase(std::string_view, Done done) override { open.push_back(std::move(done)); }

    std::vector<Done> open;
};

class PurchasesTest : public ShopTest {
protected:
    PurchasesTest() {
        content.shop.consumables = {{.consumable_id = 0}};
        AddRow("hard_0").hard_amount = 100;
    }

    // The reference points into the list of offers, so adding another row may invalidate it.
    ContentShop::ParsedOffer& AddRow(const std::string& id) {
        return content.shop.offers.emplace_back(ContentShop::ParsedOffer{
            .shop_id = id, .currency_type = CurrencyType::IAP, .cost_money = 1.5f, .bundle_id = "bundle." + id});
    }

    std::string AttributionReports() const {
        // A file that does not exist reads as empty text, so a test can also check that nothing
        // was reported.
        return Engine::Files::Read(dataFolder.Path() / Platform::LocalAttributionService::FileName).value_or("");
    }
};

TEST_F(PurchasesTest, APaidRowCallsBackThenGrantsEverythingOnceAndIsReported) {
    auto& row = AddRow("no_ads");
    row.hard_amount = 5;
    row.key_amount = 2;
    // Names consumable 0 twice; the -1 between them is skipped, so the count comes to 2.
    row.xp_boost_id = "0;-1;0";
    row.contain_no_ads = true;
    Start();
    TakeEvents();
    std::vector<std::string> steps;
    ShopEvents::OnCurrencyBought.Get().AddListener(
        [&](CurrencyType type) { steps.push_back(fmt::format("{}", type)); });
    ShopManager::OnPurchaseEvent.Get().AddListener([&] { steps.emplace_back("done"); });

    // The callback still sees 10 hard currency, the balance before the row's 5 are added. The
    // second Pay must grant nothing more.
    Shop().MakePurchase("no_ads", [&] { steps.push_back(fmt::format("callback at {}", Hard())); });
    Pay();
    Pay();

    EXPECT_THAT(steps, ElementsAre("callback at 10", "Hard", "Key", "done"));
    const auto events = TakeEventNames();
    ASSERT_GE(events.size(), 2u);
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 2), ElementsAre("iap", "all_steps"));
    EXPECT_THAT(AttributionReports(), HasSubstr(R"("id":"bundle.no_ads","price":1.5)"));
    Restart();
    EXPECT_EQ(Hard(), 15);
    EXPECT_EQ(Shop().GetBalance(CurrencyType::Key), 2);
    EXPECT_EQ(GameData::AccountData().ConsumablesData().GetConsumableCount(0), 2);
    EXPECT_TRUE(GameData::AccountData().NoAdsActive());
    EXPECT_FALSE(GameData::AccountData().NoEnergyActive());
    EXPECT_EQ(PlayerSettings::StatisticsIapCount(), 1);
}

TEST_F(PurchasesTest, ACancelledOrFailedPurchaseGivesNothing) {
    Start();
    Shop().MakePurchase("hard_0", [] { ADD_FAILURE(); });
    Store().Cancel();
    Settle();

    // The checkout still opens with this setting; it is the payment that fails.
    Store().answers.SetBehaviour(Platform::AnswerQueue::Behaviour::Fail);
    Shop().MakePurchase("hard_0", [] { ADD_FAILURE(); });
    ASSERT_TRUE(Store().Checkout());
    Pay();

    EXPECT_EQ(Hard(), 10);
    EXPECT_EQ(PlayerSettings::StatisticsIapCount(), 0);
    EXPECT_THAT(AttributionReports(), Not(HasSubstr("purchase")));
}

TEST_F(PurchasesTest, PurchasesRefusedDuringACheckoutDoNotLoseTheOneThatIsPaid) {
    AddRow("hard_1").hard_amount = 1000;
    Start();
    // The first purchase holds the checkout, so the next two are refused. One payment gives 10 +
    // 100, and no other checkout is waiting behind it.
    Shop().MakePurchase("hard_0");
    Shop().MakePurchase("hard_0");
    Shop().MakePurchase("hard_1", [] { ADD_FAILURE() << "This one was never paid for."; });
    Settle();
    Pay();

    EXPECT_EQ(Hard(), 110);
    EXPECT_FALSE(Store().Checkout());
}

TEST_F(PurchasesTest, EachPurchaseHearsItsOwnAnswerOnceWhateverTheOrder) {
    AddRow("hard_1").hard_amount = 1000;
    // Provided before Start, so that the shop opens its checkouts with this store.
    auto& store = App().Provide<Platform::IStore>(std::make_unique<OpenCheckouts>());
    Start();
    std::vector<std::string> calls;
    for (const char* call : {"first", "second"})
        Shop().MakePurchase("hard_0", [&calls, call] { calls.emplace_back(call); });
    Shop().MakePurchase("hard_1", [&calls] { calls.emplace_back("third"); });
    ASSERT_EQ(store.open.size(), 3u);

    // The third is paid, the first is not and the second is, so 10 + 1000 + 100 makes 1110.
    // Matching answers by product id would mix up the two purchases of hard_0.
    store.open[2](true);
    store.open[0](false);
    store.open[1](true);

    EXPECT_THAT(calls, ElementsAre("third", "second"));
    EXPECT_EQ(Hard(), 1110);
}

TEST_F(PurchasesTest, AnUnpaidPurchaseLetsGoOfItsCallback) {
    Start();
    const auto screen = std::make_shared<int>();
    // The callback owns a copy of the pointer, so a count of 1 at the end shows that the callback
    // has been released.
    Shop().MakePurchase("hard_0", [screen] { ADD_FAILURE(); });
    Store().Cancel();
    Settle();

    EXPECT_EQ(screen.use_count(), 1);
}

TEST_F(PurchasesTest, AScreenThatHasGoneDoesNotBreakOffTheGrant) {
    content.shop.offers.back().soft_amount = 7;
    Start();
    // An empty reference takes the place of a screen that was destroyed. Both the callback and the
    // listener fail on it, and the row's 100 hard and 7 soft currency must arrive all the same.
    const auto useMissingScreen = [](auto...) { Engine::Ref<Node>()->Destroy(); };
    ShopEvents::OnCurrencyBought.Get().AddListener(useMissingScreen);
    const ExpectedErrors errors("Node");

    Shop().MakePurchase("hard_0", useMissingScreen);
    Pay();

    EXPECT_EQ(Hard(), 110);
    EXPECT_EQ(Soft(), 107);
}

TEST_F(PurchasesTest, OnlyRowsForRealMoneyThatAreNotOwnedReachTheCheckout) {
    AddRow("unlimited_energy").type = ProductType::NonConsumable;
    AddRow("soft_0").currency_type = CurrencyType::Hard;
    AddRow("unlisted").bundle_id = "";
    Start();
    Shop().MakePurchase("unlimited_energy");
    Pay();
    Restart();
    EXPECT_TRUE(GameData::AccountData().NoEnergyActive());

    // Four different reasons to refuse: already owned, priced in hard currency, no bundle id, and
    // no such row.
    for (const char* id : {"unlimited_energy", "soft_0", "unlisted", "missing"}) {
        Shop().MakePurchase(id);
        EXPECT_FALSE(Store().Checkout()) << id;
    }
}

TEST_F(PurchasesTest, PricesAreThoseOfTheConfiguredVariantUnderEitherId) {
    // A second row under the same id, told apart by ab_test. The remote value 2 selects it over
    // the row that costs 1.5.
    auto& dearer = AddRow("hard_0");
    dearer.ab_test = 2;
    dearer.cost_money = 2.99f;
    SetRemote(RemoteConfig::BundlePricesKey, "2");
    Start();

    EXPECT_EQ(StoreManager::Instance()->GetPriceText("hard_0"), "$2.99");
    EXPECT_EQ(StoreManager::Instance()->GetPriceText("bundle.hard_0"), "$2.99");
    EXPECT_EQ(StoreManager::Instance()->GetPriceText("missing"), "");
    EXPECT_EQ(CurrencyUtils::GetPriceString(CurrencyType::Hard, 100), "<sprite name=hard> 100");
    EXPECT_EQ(CurrencyUtils::GetPriceString(CurrencyType::IAP, 49.9f), "49.9");
    EXPECT_EQ(CurrencyUtils::GetKeysPriceString(3), "<sprite name=key> 0/3");
}

} // namespace
