/*
 * Checks the pager of world cards: arrows and swipes move it, the ends stop it, and only the
 * select button changes the chosen world. The tests act through taps and drags, let the movement
 * settle, and then compare the current page with where its card really stands. The last test
 * starts its own game, because it needs the tutorials that the shared fixture does not ask for.
 */
#include "content/enums/RemoteEnums.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "screens/world/selection/WorldScrollRect.h"
#include "screens/world/selection/WorldSelectionUI.h"
#include "support/game/RoadTest.h"

#include <fmt/format.h>

using namespace Kestrun;

namespace {

class WorldSelectionTest : public RoadTest {
protected:
    static const WorldScrollRect& Pager() { return *Page().worldSelection->worldScrollRect; }

    // Waits for the snap to end, then checks the page number and the card's place together, since
    // the number alone does not show that the card has come to rest in the middle, at 540.
    void ExpectToRestOn(int page) const {
        game.Wait(3);
        EXPECT_EQ(Pager().GetCurrentPage(), page);
        EXPECT_NEAR(Pager().CurrentPageObject()->WorldRect().Centre().x, 540.f, 1.f);
    }
};

TEST_F(WorldSelectionTest, ArrowsPassALockedWorldAndStopAtTheComingSoonCard) {
    // Three wins give three stars, too few for the second world, so its card can be visited but
    // not selected.
    WinLevels(3);
    const WorldSelectionUI& selection = *Page().worldSelection;
    EXPECT_FALSE(selection.previousWorldBtn->Interactable()) << "there is nothing before the first world";
    // The snap of the first opening is still under way, and must not undo the arrow.
    game.Tap("NextWorld");
    ExpectToRestOn(1);
    const int required = ContentWorld::Instance().GetWorld(WorldID::VuvoradozGardens)->requiredStars;
    EXPECT_EQ(game.TextOf("StarsToUnlock"), fmt::format("3 / {}", required));
    EXPECT_FALSE(Page().worldSelection->selectBtn->Interactable());

    EXPECT_TRUE(selection.previousWorldBtn->Interactable() && selection.nextWorldBtn->Interactable());
    TapInTurn({"NextWorld"});
    ExpectToRestOn(2);
    EXPECT_EQ(game.TextOf("WorldLabel"), "Coming soon | ?");
    EXPECT_FALSE(selection.nextWorldBtn->Interactable()) << "the coming-soon card is the last";
    // The arrow is disabled here, and a tap on it must leave the page as it is.
    game.Tap("NextWorld");
    ExpectToRestOn(2);

    TapInTurn({"PreviousWorld", "PreviousWorld"});
    ExpectToRestOn(0);
    EXPECT_TRUE(selection.selectBtn->Interactable());
    EXPECT_FALSE(selection.previousWorldBtn->Interactable());
}

TEST_F(WorldSelectionTest, SwipingSnapsToAWorldButOnlyTheButtonSelectsIt) {
    Battles().UnlockWorld(1);
    // A pull of 200 units is too short and falls back to the first card; the 700 units below turn
    // the page.
    game.Drag(Vec2(700, 1000), Vec2(500, 1000));
    ExpectToRestOn(0);
    game.Drag(Vec2(900, 1000), Vec2(200, 1000));
    ExpectToRestOn(1);
    EXPECT_EQ(Battles().SelectedWorldID(), 0);

    // Selecting makes world 1 the chosen one. The arrow then moves only the pager to page 0, and
    // opening the tab again brings it back to the chosen world.
    TapInTurn({"SelectWorld", "LevelMap/Back", "PreviousWorld", "WorldTab"});
    EXPECT_EQ(Battles().SelectedWorldID(), 1);
    ExpectToRestOn(1);

    // Holding the cards must stop the arrow as well as the drag.
    Page().worldSelection->DisableScrolling();
    game.Drag(Vec2(200, 1000), Vec2(900, 1000));
    game.Tap("PreviousWorld");
    ExpectToRestOn(1);
}

// The first tutorial holds the cards still before the pager has started, and the pager must start all the same.
TEST(WorldSelectionOnboardingTest, TheFirstCardStandsInTheMiddleWhileATutorialHoldsTheCards) {
    Playtest::Driver game(Playtest::Driver::Settings{.tutorials = Content::TutorialVariant::EasyLong});
    game.ReachMenu();
    game.Wait(2);
    const WorldSelectionUI& selection = *WorldScreen::Instance()->worldSelection;
    ASSERT_FALSE(selection.scrollRect->IsEnabled()) << "the tutorial holds the cards";
    EXPECT_EQ(selection.worldScrollRect->GetCurrentPage(), 0);
    // An assertion, because the next line dereferences the page object.
    ASSERT_NE(selection.worldScrollRect->CurrentPageObject(), nullptr);
    EXPECT_NEAR(selection.worldScrollRect->CurrentPageObject()->WorldRect().Centre().x, 540.f, 1.f);
}

} // namespace
