/*
 * Plays the level map of the world screen in a running game and checks which level nodes it draws,
 * which of them react, what the details popup shows and where going back leads. The tests set the
 * player's progress with wins, open the map by taps or straight through the page, and then read
 * the views from the one LevelSelectionUI that the page owns. Some tests skip the taps and build a
 * layout or a row by hand to reach cases that normal play does not offer.
 */
#include "content/ContentConstants.h"
#include "core/ITutorialStatus.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/world/map/LevelDetailsPopup.h"
#include "screens/world/map/LevelItemView.h"
#include "screens/world/map/LevelMapLayout.h"
#include "screens/world/map/LevelRewardView.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "screens/world/map/LevelsLayoutBuilder.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/RoadTest.h"

using namespace Kestrun;
using testing::ElementsAre;

namespace {

class LevelMapTest : public RoadTest {
protected:
    static LevelSelectionUI& Map() { return *Page().levelSelection; }

    // Returns the level numbers in the order of the view list, so an ElementsAre on the result
    // checks order as well as membership. std::invoke lets a caller pass either a lambda or a
    // member function such as &LevelItemView::Interactable.
    template <class Predicate>
    static std::vector<int> LevelsWhere(Predicate holds) {
        std::vector<int> levels;
        for (const auto& view : Map().LevelItemsList()) {
            if (std::invoke(holds, *view))
                levels.push_back(view->LevelContent().worldLevel);
        }
        return levels;
    }
};

// Answers no to every question, as for a player who has not yet begun a tutorial. It is a
// Component so that it can hang on the page's node.
class UnfinishedTutorials final : public Component, public ITutorialStatus {
    bool Finished() const override { return false; }
    bool InProgress() const override { return false; }
    bool SpellsUnlocked() const override { return false; }
};

TEST_F(LevelMapTest, ThePathReachesOneLevelIntoTheFog) {
    const int levels = Battles().SelectedWorld()->NumberOfLevels();
    const int sight = ContentConstants::Instance().stageFow;
    struct Case {
        int unlocked;
        int nodes;
        bool fog;
    };
    // The map draws the open levels, the sight and one more, but no more than the world has, and
    // the fog shows while unlocked + sight is below the number of levels. With 20 levels and a
    // sight of 5, level 1 gives 7 nodes, level 14 gives all 20 with fog, and level 15 gives 20
    // without it. The cases share one game, so they run in rising order.
    for (const Case& test : {Case{1, sight + 2, true}, Case{levels - sight - 1, levels, true},
                             Case{levels - sight, levels, false}, Case{levels, levels, false}}) {
        SCOPED_TRACE(test.unlocked);
        // The argument is the total of wins to reach, not a number to add. Zero wins leave level 1
        // as the newest, and the highlight must stand on that one alone.
        WinLevels(test.unlocked - 1);
        Page().OpenLevelSelection(1);
        EXPECT_EQ(std::ssize(Map().LevelItemsList()), test.nodes);
        EXPECT_EQ(Map().levelsLayoutBuilder->fog->IsActiveSelf(), test.fog);
        EXPECT_THAT(LevelsWhere([](const auto& view) { return view.highlight->IsActiveSelf(); }),
                    ElementsAre(test.unlocked));
        EXPECT_TRUE(game.Sees("Level" + std::to_string(test.unlocked)));
    }

    std::vector<float> columns;
    // first(7) needs at least seven views; the last case above has just built one for each level.
    // Dividing by the gap turns positions into columns, and the path swings from -1.5 at level 1
    // to 1.5 at level 4 and back at level 7, so seven nodes cover one full swing.
    for (const auto& view : std::span(Map().LevelItemsList()).first(7))
        columns.push_back(view->GetNode().AnchoredPosition().x / Map().levelsLayoutBuilder->viewsGap);
    EXPECT_THAT(columns, ElementsAre(-1.5f, -0.5f, 0.5f, 1.5f, 0.5f, -0.5f, -1.5f));
}

TEST_F(LevelMapTest, DetailsOpenForUnlockedLevelsAndHideTheChallengeUntilAWin) {
    WinLevels(1);
    // One win opens level 2, so level 3 is drawn but still locked, and a tap on it must not open
    // the popup.
    TapInTurn({"SelectWorld", "Level3"});
    EXPECT_FALSE(Map().DetailsPopupOpened());

    const LevelDetailsRewardsView& rewards = *Map().levelDetailsPopup->levelDetailsRewardsView;
    // The challenge is completed directly, apart from the win, because the tick and the star are
    // separate marks. The arguments are the world, counted from 0, and the level, counted from 1.
    Battles().GetLevelData(0, 1)->ChallengeDatas().front().Complete();
    game.TapWhenReady("Level1");
    EXPECT_TRUE(rewards.firstRewardView->tick->IsActiveSelf());
    EXPECT_TRUE(rewards.challengeRewardView->starFill->IsActiveSelf());
    EXPECT_NE(game.TextOf("Challenge/Description"), "Win once to reveal this challenge");

    game.TapWhenReady("Level2");
    // The same popup now shows another level, so these checks also prove that the tick and star
    // set for level 1 are cleared again.
    EXPECT_EQ(Battles().SelectedLevelID(), 2);
    EXPECT_FALSE(rewards.firstRewardView->tick->IsActiveSelf());
    EXPECT_FALSE(rewards.challengeRewardView->starFill->IsActiveSelf());
    EXPECT_EQ(game.TextOf("Challenge/Description"), "Win once to reveal this challenge");
}

TEST_F(LevelMapTest, TheBattleButtonNamesTheCostWhileEnergyIsOn) {
    WinLevels(5);
    TapInTurn({"SelectWorld", "Level4"});
    // An assertion, because the next check says something about free levels only if level 4 really
    // costs nothing.
    ASSERT_EQ(Battles().SelectedLevel()->energyCost, 0);
    EXPECT_EQ(game.TextOf("LevelDetails/Battle/Cost"), "0") << "a free level names its cost as well";
    game.TapWhenReady("Level5");
    EXPECT_EQ(game.TextOf("LevelDetails/Battle/Cost"), std::to_string(Battles().SelectedLevel()->energyCost));

    // With energy switched off the cost label must go, while the rest of the details stays.
    RestartWithRemote(R"({"energy_on": 0})");
    WinLevels(5);
    TapInTurn({"SelectWorld", "Level5"});
    EXPECT_TRUE(game.Sees("LevelDetails"));
    EXPECT_FALSE(game.Sees("LevelDetails/Battle/Cost"));
}

TEST_F(LevelMapTest, AOneLevelWorldHasNoLineAndAMissingPictureIsSkipped) {
    const auto& levels = Battles().SelectedWorld()->levels;
    Page().OpenLevelSelection(LevelSelectionUI::NoLevel);
    // A line joins two nodes, so a single level must leave none. The map was opened with a longer
    // path just before, so the zero also shows that nothing of that build remains.
    Map().levelsLayoutBuilder->Build(std::span(levels).first(1), 1);
    game.Wait(0.1);
    EXPECT_EQ(Map().levelsLayoutBuilder->linesParent->ChildCount(), 0);

    LevelItemView& view = *Map().LevelItemsList().front();
    // The only entry matches the level's world but holds no pictures, so the lookup finds the
    // world and then comes back empty.
    view.worldsGraphics = {{.worldID = levels.front().worldID}};
    // Must stand before the call whose error it expects.
    const ExpectedErrors missing("no picture");
    EXPECT_FALSE(view.GetLevelGraphics(levels.front()).encountersAmountNormal);
}

TEST_F(LevelMapTest, ARowPutsItsNodeIntoEitherSlot) {
    Node& node = Page().GetNode().AddChild("Row");
    auto& row = node.Add<LevelItemRow>();
    row.leftSlot = node.AddChild("Left", Anchor::LeftBand(400));
    row.rightSlot = node.AddChild("Right", Anchor::RightBand(400));
    row.levelItemView = Instantiate(BuildLevelNode, node);

    const auto& levels = Battles().SelectedWorld()->levels;
    // Right comes first, so the second pass has to move a node that already sits in a slot and
    // change its text from 2 back to 1.
    for (const bool right : {true, false}) {
        row.Init(levels.at(right ? 1 : 0), right);
        game.Wait(0.1);
        const Node& slot = right ? *row.rightSlot : *row.leftSlot;
        EXPECT_NEAR(row.levelItemView->GetNode().Position().x, slot.WorldRect().Centre().x, 1.f);
        EXPECT_EQ(row.levelItemView->levelText->GetText(), right ? "2" : "1");
    }
}

TEST_F(LevelMapTest, EveryLevelsDetailsFit) {
    for (const auto& world : ContentWorld::Instance().worlds) {
        const int worldID = static_cast<int>(world.worldID);
        // The map shows the selected world, so the world is chosen before the map opens.
        Battles().SelectWorld(worldID);
        Page().OpenLevelSelection(LevelSelectionUI::NoLevel);
        for (const auto& level : world.levels) {
            // The challenge text stays hidden until a win, so the level is completed first to have
            // the real text checked for fit.
            Battles().GetLevelData(level)->Complete();
            Map().SelectLevel(level.worldLevel);
            game.Wait(0.02);
            EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty()) << "level " << level.levelID;
        }
    }
}

TEST_F(LevelMapTest, BackRetracesTheRoadOneStepAtATime) {
    TapInTurn({"SelectWorld", "Level1", "LevelDetails/Battle"});
    EXPECT_TRUE(Page().IsHeroSelectionActive());
    EXPECT_FALSE(game.Sees("WorldTab"));

    // With the popup open, the first Back closes only the popup and the map stays; the next one
    // leaves the map.
    TapInTurn({"Equipment/Back", "Level1", "LevelMap/Back"});
    EXPECT_TRUE(Page().IsLevelSelectionActive());
    EXPECT_FALSE(Map().DetailsPopupOpened());
    EXPECT_TRUE(game.Sees("WorldTab"));

    game.TapWhenReady("LevelMap/Back");
    EXPECT_TRUE(Page().IsWorldSelectionActive());
    EXPECT_FALSE(Page().IsLevelSelectionActive());
}

TEST_F(LevelMapTest, TheBackKeyRetracesTheRoadAndOnlyThenOffersToQuit) {
    TapInTurn({"SelectWorld", "Level1", "LevelDetails/Battle"});
    // Each press goes back one screen, from the heroes to the map and then to the worlds. Only a
    // press on the worlds, where nothing is left to go back to, asks about quitting.
    game.Back();
    game.Wait(0.3);
    EXPECT_TRUE(Page().IsLevelSelectionActive());
    game.Back();
    game.Wait(0.3);
    EXPECT_TRUE(Page().IsWorldSelectionActive());
    EXPECT_FALSE(game.Sees("ConfirmationWindow"));
    game.Back();
    game.Until("ConfirmationWindow");
}

TEST_F(LevelMapTest, WithoutEnergyTheMapStaysUnderTheRefillWindow) {
    WinLevels(7);
    // Drained after the seven wins that open level 8, so the battle button meets an empty store.
    EnergyManager::DebugResetEnergy();
    TapInTurn({"SelectWorld", "Level8", "LevelDetails/Battle"});
    game.Until("NoEnergyWindow");
    EXPECT_TRUE(Map().DetailsPopupOpened());
    EXPECT_FALSE(Page().IsHeroSelectionActive());
}

TEST_F(LevelMapTest, ANewPlayerIsKeptOnTheNewestLevelUntilTheFourthOpens) {
    auto& tutorials = Page().GetNode().Add<UnfinishedTutorials>();
    // One object fills both places of the registration.
    ITutorialStatus::Register({tutorials, tutorials});

    WinLevels(2);
    Page().OpenLevelSelection(LevelSelectionUI::NoLevel);
    // Two wins open levels 1 to 3, yet only the newest reacts. The third win opens level 4, and
    // from then on the older levels can be played again.
    EXPECT_THAT(LevelsWhere(&LevelItemView::Interactable), ElementsAre(3));

    WinLevels(3);
    Page().OpenLevelSelection(LevelSelectionUI::NoLevel);
    EXPECT_THAT(LevelsWhere(&LevelItemView::Interactable), ElementsAre(1, 2, 3, 4));
}

} // namespace
