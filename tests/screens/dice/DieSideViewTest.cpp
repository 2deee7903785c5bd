/*
 * Gives one side tile no action, one action and two actions in turn, and checks its gray
 * background, its cost and which icons show.
 */
#include "engine/widgets/graphics/Image.h"
#include "screens/dice/sides/DieSideLayout.h"
#include "support/game/InMenuTest.h"

namespace Kestrun {
namespace {

using DieSideViewTest = InMenuTest;

TEST_F(DieSideViewTest, ShowsOneIconOrAPairAndIsGrayWithoutAnAction) {
    DieSideView& tile = Instantiate(BuildDieSideView, MenuController::Instance()->GetNode(), "Side", 200.f);
    // Reuses the same tile, so each call also has to undo what the previous one left behind.
    const auto show = [&tile](DieActionType first, DieActionType second) {
        ContentDice::ParsedDieSide side;
        side.actionFirst.actionType = first;
        side.actionSecond.actionType = second;
        side.sideStaminaCost = 2;
        tile.SetDieSide(side, DieType::Type_1);
    };
    const auto& actions = ContentDice::Instance().actionTypes;

    show(DieActionType::None, DieActionType::None);
    EXPECT_TRUE(tile.background->IsGray());
    // A stray cost that the next side must overwrite with its own 2.
    tile.SetCostText("9");
    show(actions.at(1).type, DieActionType::None);
    EXPECT_FALSE(tile.background->IsGray());
    EXPECT_EQ(game.TextOf("Side/Cost"), "2");
    EXPECT_TRUE(game.Sees("Side/Icon"));
    EXPECT_FALSE(game.Sees("Side/SecondIcon"));

    show(actions.back().type, actions.at(1).type);
    // With two actions the single icon gives way to the pair.
    EXPECT_FALSE(tile.singleIcon->GetNode().IsActiveSelf());
    EXPECT_TRUE(game.Sees("Side/FirstIcon") && game.Sees("Side/SecondIcon"));
}

} // namespace
} // namespace Kestrun
