/*
 * Opens the dice page and judges it by the cards as they lie on the screen: their order, what a
 * filter leaves and which of them a tutorial lets the player tap. Dice are changed through the
 * helpers before the page opens or while it shows, and the ids are then read again from the cards.
 * The chosen filter outlives a visit, so the steps of the filter test build on one another.
 */
#include "screens/dice/cards/DieView.h"
#include "screens/dice/page/DiceScreenUI.h"
#include "screens/dice/page/DieTypeTabs.h"
#include "support/game/DiceTest.h"
#include "ui/widgets/TileLayoutGroup.h"

namespace Kestrun {
namespace {

using testing::ElementsAre;

class DicePageTest : public DiceTest {
protected:
    /// In reading order.
    static std::vector<int> ShownDice() {
        auto cards = DiceScreenUI::Instance()->GetNode().GetAllInChildren<DieView>();
        // Higher places come first, hence the minus before y, and x then runs from left to right.
        // Rounding y keeps cards of one row together when their heights differ by a fraction.
        std::ranges::sort(cards, {}, [](const DieView* card) {
            const Vec2 place = card->GetNode().Position();
            return std::pair(-std::round(place.y), place.x);
        });
        std::vector<int> ids;
        ids.reserve(cards.size());
        for (const DieView* card : cards)
            ids.push_back(card->AssignedDie()->DieID());
        return ids;
    }

    static int Columns() { return DiceScreenUI::Instance()->dieLayout->GetColumns(); }
};

TEST_F(DicePageTest, SortsBySidesOwnershipTierShardsAndTypeAndKeepsTheOrderOfTies) {
    Forged(505, 1).UnlockSide(1, 1);
    Forged(402, 2);
    Forged(204, 1).CreditShards(3);
    DieOf(503).CreditShards(5);
    OpenPage();
    auto shown = ShownDice();
    EXPECT_EQ(shown.size(), DieManager::Instance()->DieList().size());
    shown.resize(13);
    // One upgraded side puts 505 before 402, although 402 has the higher tier. 204 leads the other
    // dice of tier 1 by its 3 shards. 503 has 5 shards but was not forged, so it comes after owned
    // dice that have fewer.
    EXPECT_THAT(shown, ElementsAre(505, 402, 204, 1, 103, 301, 2, 3, 4, 5, 6, 503, 101));

    // The page is already open and has to sort itself again.
    Forged(4, 2);
    EXPECT_EQ(ShownDice().at(1), 4);
    Forged(2, 2);
    // Both are now at tier 2 and otherwise equal. 4 was there first and keeps its place, although
    // 2 has the smaller id.
    EXPECT_THAT(std::vector({ShownDice().at(1), ShownDice().at(2)}), ElementsAre(4, 2));
}

TEST_F(DicePageTest, AFilterShowsOneTypeAndLastsAcrossVisits) {
    OpenPage();
    EXPECT_EQ(Columns(), 5);
    const std::pair<const char*, int> firstDieByTab[] = {{"Hero", 1},    {"Power", 103},     {"Agility", 201},
                                                         {"Magic", 301}, {"Pyromancy", 401}, {"Mindbending", 501}};
    for (const auto& [tab, first] : firstDieByTab) {
        game.Tap(fmt::format("Filters/{}", tab));
        EXPECT_EQ(ShownDice().front(), first);
        for (const int id : ShownDice())
            EXPECT_EQ(DieOf(id).DieType(), DieOf(first).DieType());
        // A filtered page has four columns, the full one five.
        EXPECT_EQ(Columns(), 4);
    }

    game.TapWhenReady("WorldTab");
    OpenPage();
    // The last tab tapped in the loop was Mindbending, and it still filters after a visit to
    // another screen.
    EXPECT_THAT(ShownDice(), ElementsAre(501, 502, 503, 504, 505));
    game.Tap("Filters/All");
    EXPECT_EQ(ShownDice().size(), DieManager::Instance()->DieList().size());
    EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());

    auto& unknown = DiceScreenUI::Instance()->GetNode().AddChild("UnknownFilter").Add<DieTypeTab>();
    // No tab uses this value. The page last showed all dice, so it must stay at the full list and
    // five columns.
    unknown.dieTypeFilter = static_cast<DiceScreenUI::DieTypeFilter>(7);
    DiceScreenUI::Instance()->OnTabSelected(unknown, false);
    EXPECT_EQ(ShownDice().size(), DieManager::Instance()->DieList().size())
        << "a filter outside the table changes nothing";
    EXPECT_EQ(Columns(), 5);
}

TEST_F(DicePageTest, ATutorialLeavesOnlyOneCardToTap) {
    MenuController::Instance()->OpenDiceScreen();
    DiceScreenUI& page = *DiceScreenUI::Instance();
    page.LockTabsExceptFirst();
    page.LockAllDiceViewsExcept(1);
    page.ShowTutorialHandOn(1);
    game.Wait(0.3);

    // Both taps land on locked things: the tab must not filter, and the die must not open its
    // window.
    game.Tap("Filters/Magic");
    game.Tap("Die103");
    EXPECT_FALSE(game.Sees("DieInfoWindow"));
    EXPECT_TRUE(game.Sees("Die1/TutorialHand"));
    game.Tap("Die1");
    game.TapWhenReady("DieInfoWindow/Back");

    page.UnlockAllTabs();
    page.UnlockAllDiceViews();
    game.TapWhenReady("Filters/Magic");
    // The filter works again, and die 1 is not of the type it shows.
    EXPECT_FALSE(game.Sees("Die1"));
    game.Tap("Die301");
    EXPECT_TRUE(game.Sees("DieInfoWindow"));
}

} // namespace
} // namespace Kestrun
