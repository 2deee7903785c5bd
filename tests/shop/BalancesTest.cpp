/*
 * Checks that a change of balance is saved before it is announced and that a refused one does
 * neither, by recording the save count at the moment of each notice.
 */
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class BalancesTest : public RulesTest {
protected:
    BalancesTest() {
        Start();
        // Subscribed after Start, so the notices hold the test's own changes alone.
        listener = ShopManager::OnCurrencyBalanceChanged.Subscribe([this](CurrencyType type, int amount) {
            notices.emplace_back(type, amount);
            savesAtLastNotice = saveCount;
        });
    }

    std::vector<std::pair<CurrencyType, int>> notices;
    int savesAtLastNotice = 0;
    Subscription listener;
};

TEST_F(BalancesTest, ChangesAreSavedAndThenAnnouncedWithAPositiveAmount) {
    Shop().CreditBalance(Key, 3, CurrencySource::Bought);
    // A credit of zero is still saved and announced, which makes three saves by the third notice.
    // The purchase is announced as 100, not -100.
    Shop().CreditBalance(Hard, 0, CurrencySource::Bought);
    EXPECT_TRUE(Shop().TryToPurchase(Soft, 100));

    EXPECT_THAT(notices, ElementsAre(Pair(Key, 3), Pair(Hard, 0), Pair(Soft, 100)));
    EXPECT_EQ(savesAtLastNotice, 3);
    EXPECT_THAT(TakeEventNames(), ElementsAre("get_key"));

    Restart();
    EXPECT_EQ(Shop().GetBalance(Key), 3);
    EXPECT_EQ(Shop().GetBalance(Soft), 0);
}

TEST_F(BalancesTest, RefusedChangesLeaveNoTrace) {
    Shop().CreditBalance(Soft, -1, CurrencySource::Bought);
    Shop().DebitBalance(Soft, -1);
    // The player starts with 100, so 101 is one too many.
    Shop().DebitBalance(Soft, 101);
    EXPECT_FALSE(Shop().TryToPurchase(Soft, 101));

    EXPECT_EQ(Shop().GetBalance(Soft), 100);
    EXPECT_EQ(saveCount, 0);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(BalancesTest, HugeCreditsStopAtTheLargestBalance) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // Added to the starting 100, even the first credit would overflow an int.
    Shop().CreditBalance(Soft, Largest, CurrencySource::Generated);
    Shop().CreditBalance(Soft, Largest, CurrencySource::Generated);
    EXPECT_EQ(Shop().GetBalance(Soft), Largest);
}

} // namespace
