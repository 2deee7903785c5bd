/*
 * Checks the summary that follows a battle and where its buttons lead. FightSecondLevel taps
 * through the map into a real battle, while ShowResult skips the fight and sets up its outcome:
 * levels won, hero, dice and level selected, experience credited. Tests then go on to the next
 * level, retry, watch an ad or go back. Selections, balances and offers live in shared managers,
 * so the order of the steps in ShowResult matters.
 */
#include "battle/GameplayController.h"
#include "battle/hero/HeroEntity.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/summary/SummaryDieView.h"
#include "screens/summary/SummaryUI.h"
#include "screens/world/map/LevelRewardView.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/game/RoadTest.h"
#include "ui/windows/WindowController.h"

using namespace Kestrun;
using testing::ElementsAre;

namespace {

// Credited to each selected die and passed to the summary, so a die that had none counts up to
// this figure.
constexpr int Exp = 30;

class SummaryTest : public RoadTest {
protected:
    static SummaryUI& Summary() { return *Page().summaryUI; }
    // The index starts at 0 while the node names start at 1: index 1 is Weapon2, which is die 103
    // in the results set up here.
    static int ShownExp(std::size_t die) { return std::stoi(Summary().weapons[die]->expLabel->PlainText()); }

    void FightSecondLevel() const {
        WinLevels(1);
        TapInTurn({"SelectWorld", "Level2", "LevelDetails/Battle", "Heroes/Hero1", "Dice/Die103", "Dice/Die301",
                   "StartBattle"});
        AwaitBattle();
    }

    void AwaitBattle() const {
        game.Until("the battle", [] { return Gameplay::GameplayController::Instance() != nullptr; });
        game.AwaitPlayersMove();
    }

    static void ShowVictory(int level) { ShowResult(GameResult::Win, level); }

    /// As if the level had just been fought with two dice.
    static void ShowResult(GameResult result, int level) {
        WinLevels(level);
        Hero& hero = *HeroManager::Instance()->GetHero(HeroID::sir_ralf);
        hero.SelectDice({1, 103});
        Battles().SelectHero(hero);
        Battles().SelectLevel(level);
        // The dice own the experience before the summary opens. What the summary counts up is
        // already in their balance.
        for (const auto& die : hero.GetSelectedDice())
            die->CreditExp(Exp);
        Page().OpenSummary({result, *Battles().GetLevelData(0, level), {}, {}, Exp, true});
    }
};

TEST_F(SummaryTest, AWonBattleLeadsOnToTheNextLevel) {
    FightSecondLevel();
    std::vector<int> dice;
    for (const auto& die : Battles().SelectedHero()->GetSelectedDice())
        dice.push_back(die->DieID());
    // Only 103 and 301 were tapped. Die 1 comes with the hero and stands first.
    EXPECT_THAT(dice, ElementsAre(1, 103, 301));

    game.PlayMoves(200);
    game.Until("Summary/YellowRibbon");
    EXPECT_TRUE(Summary().RewardViews()[0]->Claimed());
    EXPECT_FALSE(game.Sees("WorldTab"));

    game.TapWhenReady("NextLevel");
    EXPECT_EQ(game.TextOf("LevelDetails/LevelNumber"), "3");
    EXPECT_TRUE(game.Sees("WorldTab"));
}

TEST_F(SummaryTest, ALostBattleOffersOnlyARetry) {
    FightSecondLevel();
    Gameplay::GameplayController::Instance()->Hero().ApplyDamage(999, {}, true);
    game.Until("Summary/RedRibbon");
    EXPECT_EQ(game.TextOf("Summary/Title"), "Defeat");
    EXPECT_EQ(game.TextOf("Challenge/Description"), "Win once to reveal this challenge");
    EXPECT_FALSE(game.Sees("NextLevel") || game.Sees("DoubleExp"));

    game.TapWhenReady("Retry");
    AwaitBattle();
    // The retry starts the level that was lost, not the one after it.
    EXPECT_EQ(Gameplay::GameplayController::Instance()->LevelContent().worldLevel, 2);
}

TEST_F(SummaryTest, ExperienceCountsUpAndAWatchedAdDoublesItForGood) {
    ShowVictory(1);
    EXPECT_EQ(ShownExp(1), 0);
    EXPECT_FALSE(game.Sees("Weapon3"));
    game.Wait(3);
    EXPECT_EQ(ShownExp(1), Exp);
    EXPECT_FALSE(game.Sees("FlyingExp"));

    TapInTurn({"DoubleExp", "SimulatedAd/Skip"});
    // A skipped ad grants nothing and leaves the button in place for the second try.
    EXPECT_EQ(DieOf(103).ExpBalance(), Exp);
    TapInTurn({"DoubleExp", "SimulatedAd/Finish"});
    game.Wait(3);
    EXPECT_EQ(ShownExp(0), 2 * Exp);
    EXPECT_EQ(game.TextOf("Experience/Amount"), "60");
    EXPECT_FALSE(game.Sees("DoubleExp"));

    game.Restart();
    game.ReachMenu();
    EXPECT_EQ(DieOf(103).ExpBalance(), 2 * Exp);
}

TEST_F(SummaryTest, ARefreshRewritesTheShownDiceAndShowsNoFurtherTile) {
    ShowVictory(1);
    game.Wait(3);
    HeroManager::Instance()->GetHero(HeroID::sir_ralf)->SelectDice({1, 103, 301});
    // Crediting the die refreshes the open summary, which shows 35 at once. The third die was
    // selected after the opening, so it gets no tile.
    DieOf(1).CreditExp(5);
    EXPECT_EQ(ShownExp(0), Exp + 5);
    EXPECT_FALSE(game.Sees("Weapon3")) << "only the opening chooses the tiles";
}

TEST_F(SummaryTest, ADieIsMarkedWhenItsCountReachesASideAndOpensItsWindow) {
    DieOf(1).DebugUnlockAvailableSides();
    DieOf(103).DebugUnlockAvailableTiers();
    // The die is one point short of its cheapest upgrade before the 30 arrive, so the mark is due
    // during the count and not at the opening. Die 1 has no available side left to buy and stays
    // unmarked.
    DieOf(103).CreditExp(DieOf(103).GetCheapestUpgradeCost() - 1);
    ShowVictory(1);
    EXPECT_FALSE(game.Sees("Weapon2/CanUpgrade"));
    game.Wait(3);
    EXPECT_TRUE(game.Sees("Weapon2/CanUpgrade"));
    EXPECT_FALSE(game.Sees("Weapon1/CanUpgrade"));

    game.TapWhenReady("Weapon2/Tile");
    game.Until("DieInfoWindow");
}

TEST_F(SummaryTest, ATutorialsHintOnTopLeavesTheOutcomeAndTheRewardsInSight) {
    ShowVictory(1);
    WindowController::Instance()->ShowTutorialHintWindow("tutorial_map_02_b", true, false, true, {}, true);
    game.Until("HintBox");
    const Rect hint = game.Get("HintBox").WorldRect();
    for (const char* name : {"Summary/Title", "Summary/Description", "Rewards/FirstWin"})
        EXPECT_TRUE(hint.Intersection(game.Get(name).WorldRect()).IsEmpty()) << name << " is under the hint";
}

TEST_F(SummaryTest, TouchesMadeBeforeItHasAppearedLeadNowhere) {
    ShowVictory(2);
    // Lays the summary out without letting a frame pass, so the button's place is known before the
    // summary has appeared.
    Layout::Flush();
    const Vec2 next = Summary().nextButton->GetNode().WorldRect().Centre();
    game.Tap(next);
    // The finger stays down for a second and is lifted after the back key. Neither the tap, the
    // key nor the release may act.
    game.Press(next);
    game.Wait(1.0);
    game.Back();
    game.Release();
    game.Wait(0.1);
    EXPECT_TRUE(Page().IsSummaryActive()) << "the finger that ended the battle has only just lifted";

    game.TapWhenReady("NextLevel");
    EXPECT_FALSE(Page().IsSummaryActive());
    EXPECT_EQ(game.TextOf("LevelDetails/LevelNumber"), "3");
}

TEST_F(SummaryTest, BackSelectsTheNewestLevel) {
    ShowVictory(4);
    game.TapWhenReady("Summary/Back");
    // Levels 1 to 4 are won, so the newest one open is 5.
    EXPECT_EQ(Battles().SelectedLevelID(), 5);
    game.Until("SelectWorld");
    EXPECT_TRUE(game.Sees("WorldTab"));
}

TEST_F(SummaryTest, TheLastLevelHasNoNextAndARetryNeedsEnergy) {
    ShowVictory(Battles().SelectedWorld()->NumberOfLevels());
    EXPECT_FALSE(game.Sees("NextLevel"));

    // Energy is taken away after the summary has opened, so it is the retry that fails, and the
    // summary stays behind the window.
    EnergyManager::DebugResetEnergy();
    game.TapWhenReady("Retry");
    game.Until("NoEnergyWindow");
    EXPECT_TRUE(Page().IsSummaryActive());
}

TEST_F(SummaryTest, EverySummaryCountsTowardsTheRotatingOfferAndOnlyADefeatTowardsOneForTheHero) {
    SpecialOffersManager& offers = *SpecialOffersManager::Instance();
    // One more hit fires any of them.
    for (const auto& trigger : ContentShop::Instance().triggers) {
        // Stops one hit short: a trigger with value 3 gets two hits here, and one with value 1
        // gets none.
        for (int hit = 1; hit < trigger.value; ++hit)
            offers.TryTrigger(trigger.id);
    }
    const auto triggersOnShow = [&offers] {
        std::vector<std::string> ids;
        for (const auto& offer : offers.DisplayedSpecialOffers())
            ids.push_back(offer->Content().triggerId);
        return ids;
    };

    ShowVictory(1);
    EXPECT_THAT(triggersOnShow(), ElementsAre("rotating"));

    ShowResult(GameResult::Lose, 1);
    // The rotating offer is still listed once, although the defeat counted towards it again.
    EXPECT_THAT(triggersOnShow(), testing::UnorderedElementsAre("rotating", "defeat"));
    for (const auto& offer : offers.DisplayedSpecialOffers()) {
        if (offer->Content().triggerId == "defeat")
            EXPECT_THAT(offer->Content().heroId, ElementsAre(static_cast<int>(HeroID::sir_ralf)));
    }
}

TEST_F(SummaryTest, LeavingABattleSharesTheSummariesCountOfInterstitials) {
    RestartWithRemote(R"({"ingame_ads": 4, "interstitial": 2})");
    ShowVictory(1);
    game.Wait(3);
    // The first of every two endings shows no ad. Leaving the next battle through the pause window
    // is the second, so that one does.
    EXPECT_FALSE(game.Sees("SimulatedAd"));

    game.StartBattle({.level = 2});
    TapInTurn({"Pause", "PauseWindow/Leave", "Confirm", "SimulatedAd/Finish"});
    game.Until("SelectWorld");
    EXPECT_FALSE(Page().IsSummaryActive());
}

TEST_F(SummaryTest, EverySecondBattleEndsInAnInterstitial) {
    RestartWithRemote(R"({"ingame_ads": 4, "interstitial": 2})");
    game.Wait(3);
    int ended = 0;
    SummaryUI::ShowAd([&] { ++ended; });
    // Without an ad the callback runs before ShowAd returns. With one, it waits until the ad has
    // finished.
    EXPECT_EQ(ended, 1);

    SummaryUI::ShowAd([&] { ++ended; });
    game.Until("SimulatedAd");
    EXPECT_EQ(ended, 1);
    game.TapWhenReady("SimulatedAd/Finish");
    game.Until("the ad's end", [&] { return ended == 2; });
}

} // namespace
