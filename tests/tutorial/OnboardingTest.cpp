/*
 * Plays a new player's onboarding through a playtest driver, with taps, drags, restarts and forced
 * defeats, and checks what the tutorials leave in the saved data, the balances, the analytics log
 * and on the screen. A test installs a new game or resumes one at a chosen point, and then
 * PlayUntil answers the driver's cues until a condition holds. Before a cue is answered, an
 * interrupt can relaunch the game, touch the wrong things or inspect the picture. Progress is read
 * from the game's singletons at the time of asking, so the same helpers work before and after a
 * restart. The parameterized suites at the end reuse the fixture for summaries, battles and
 * variants.
 */
#include "battle/GameplayController.h"
#include "content/ContentConstants.h"
#include "content/ContentShop.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "debug/DebugAccess.h"
#include "debug/DebugManager.h"
#include "engine/render/Stage.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "platform/local/LocalAnalyticsService.h"
#include "playtest/driver/Driver.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/view/ShopUI.h"
#include "shop/view/tiles/ShopItemView.h"
#include "shop/view/windows/ShopWindowLayouts.h"
#include "shop/view/windows/SpecialOfferPopupWindow.h"
#include "support/engine/ExpectedErrors.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/menu/scene/MainMenuTutorialController.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuScreen.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/windows/WindowManager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <ranges>
#include <regex>
#include <set>

namespace Kestrun {
namespace {

using Playtest::Driver;
using Playtest::Sight;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Cue = Driver::Cue;
using Tutorial::BattleTutorialController;
using enum TutorialVariant;

/// Whether a point of the world lies on the glove itself rather than on the empty corners of its picture: on the
/// finger, the palm or the cuff, measured on the 256-unit drawing with y down.
bool IsOnGlove(const Node& glove, Vec2 point) {
    const Rect rect = glove.LocalRect();
    const Vec2 local = glove.ToLocal(point);
    // Moves the origin to the upper left corner, flips y and scales to the drawing. On a glove
    // whose local rect runs from -64 to 64 both ways, the point (-10, 40) becomes (54, 24) / 128 *
    // 256 = (108, 48), which is on the finger.
    const Vec2 drawn = Vec2(local.x - rect.min.x, rect.max.y - local.y) / rect.Size() * 256.f;
    const auto within = [&](float left, float top, float right, float bottom) {
        return drawn.x >= left && drawn.x <= right && drawn.y >= top && drawn.y <= bottom;
    };
    return within(88, 8, 128, 96) || within(48, 96, 214, 212) || within(90, 208, 210, 248);
}

/// The texts on the screen that a tutorial's glove is drawn across, along the middle line of their letters. Numbers
/// that fly up from a blow and fade are not counted.
std::vector<std::string> WordsUnderAGlove() {
    constexpr int Spots = 5;
    constexpr float Span = 0.7f;
    const Sight sight;
    // Taken once, together with the sight, so that the depths compared below belong to one and the
    // same picture.
    const auto survey = Stage::Survey();
    // The place in the survey serves as depth: a higher index is drawn later and so lies in front.
    // A graphic that the survey lacks gets the survey's length and ranks in front of the rest.
    const auto depthOf = [&](const Graphic* graphic) {
        return std::ranges::find(survey, graphic, &StagedGraphic::graphic) - survey.begin();
    };
    std::vector<const Node*> gloves;
    for (const Node* node : sight.VisibleNodes()) {
        if (node->Name() == "Glove")
            gloves.push_back(node);
    }
    std::vector<std::string> covered;
    for (const Node* node : sight.VisibleNodes()) {
        const auto* text = node->Get<Text>();
        if (!text || text->PlainText().empty() || !text->IsEnabled() || text->Alpha() < 1.f || sight.IsCovered(*node))
            continue;
        const Rect rect = node->WorldRect();
        // A short word in a wide box is probed along its letters and not along the empty box: 100
        // units of text in a box of 400 give 70. Text wider than its box is cut to the box first.
        const float width = std::min(text->PreferredWidth(), rect.Width()) * Span;
        const auto liesOver = [&](const Node* glove) {
            if (depthOf(glove->Get<Image>()) < depthOf(text))
                return false;
            for (int spot = 0; spot < Spots; ++spot) {
                // Runs from -0.5 to 0.5 in steps of a quarter, so a width of 140 is probed at -70,
                // -35, 0, 35 and 70 from the centre.
                const float share = static_cast<float>(spot) / (Spots - 1) - 0.5f;
                if (IsOnGlove(*glove, {rect.Centre().x + width * share, rect.Centre().y}))
                    return true;
            }
            return false;
        };
        if (std::ranges::any_of(gloves, liesOver))
            covered.push_back(fmt::format("{} \"{}\"", node->Path(), text->PlainText()));
    }
    return covered;
}

/// The first so many tutorials of the long variant.
std::vector<std::string> Lessons(std::size_t count) {
    // The order is that in which the long variant finishes them, since callers take a prefix as a
    // player's history: 4 ends with OpenGoldChest, 5 with DiceUpgrade. A count above 7 would
    // append empty ids.
    std::vector<std::string> ids{"FirstBattle", "OpenSilverChest", "HeroUpgrade", "OpenGoldChest",
                                 "DiceUpgrade", "SecondBattle",    "ThirdBattle"};
    ids.resize(count);
    return ids;
}

/// A new player's first levels, on the shipped content and by touch.
class OnboardingTest : public testing::Test {
protected:
    // Reads `prepare` at this moment, so a test that needs it must set it before Install or
    // Resume.
    void Install(TutorialVariant variant) {
        game.emplace(Driver::Settings{.tutorials = variant, .prepare = prepare});
        game->ReachMenu();
    }

    void Relaunch() {
        game->Restart();
        game->ReachMenu();
    }

    /// Starts the game as someone who has won so many levels and finished these tutorials.
    void Resume(int levelsWon, const std::vector<std::string>& finished, TutorialVariant variant = EasyLong) {
        // Needs a running game to write the progress into, hence the launch before the loop. With
        // two levels won, levels 1 and 2 are completed and level 3 is unlocked and selected; with
        // none, the loop is skipped and level 1 is selected.
        Install(variant);
        for (int level = 1; level <= levelsWon; ++level) {
            BattleManager::Instance()->GetLevelData(0, level)->Complete();
            BattleManager::Instance()->UnlockNextLevel(0, level);
        }
        BattleManager::Instance()->SelectLevel(levelsWon + 1);
        for (const std::string& id : finished)
            GameData::TutorialData().MarkTutorialFinished(id);
        // The first launch reached the menu without this history. The tutorials have to choose
        // where to begin from the progress written above, which takes a new start.
        Relaunch();
    }

    static const std::vector<std::string>& Finished() { return GameData::TutorialData().FinishedTutorials(); }
    static bool HasFinished(std::string_view id) { return std::ranges::count(Finished(), id) > 0; }
    // The menu's controller exists while the menu does, so its absence is taken to mean that a
    // battle is on.
    static bool IsInMenu() { return MenuController::HasInstance(); }
    static int HeroTier() { return HeroManager::Instance()->GetHero(HeroID::sir_ralf)->Tier(); }
    static DieData& HeroDie() { return GameData::GetDieData(TutorialConst::PurpleDieID); }
    static int Balance(CurrencyType type) { return ShopManager::Instance()->GetBalance(type); }

    /// The control that the hand in front lies on. None if no hand shows.
    static Control* PointedControl() {
        const Sight sight;
        // Both lists are walked from the back, so that what is drawn last is tried first. A hand
        // that lies on no usable control does not end the search; the next one behind it is tried.
        for (const Node* node : sight.VisibleNodes() | std::views::reverse) {
            if (!node->Get<TutorialHand>())
                continue;
            for (Control* control : sight.UsableControls() | std::views::reverse) {
                if (sight.VisibleRect(control->GetNode()).Contains(node->Position()))
                    return control;
            }
        }
        return nullptr;
    }

    /// Tells one step of the menu from every other.
    std::string StepOnScreen() const {
        // Serves as a key in `stepsSeen`, so it must come out the same when a step returns after a
        // relaunch, and differ between steps that share their words. That is why progress of the
        // hero and the die and the pointed control go in beside the hint.
        const Control* pointed = PointedControl();
        return fmt::format("{} finished, hero {}, {} sides, \"{}\" at {}", Finished().size(), HeroTier(),
                           HeroDie().NumberOfSidesUpgrades(), game->Sees("HintText") ? game->TextOf("HintText") : "",
                           pointed ? pointed->GetNode().Path() : "nothing");
    }

    /// Follows the tutorials, and plays on between them. `interrupt` is asked at every cue, and says whether it has
    /// changed what is on the screen.
    void PlayUntil(const std::function<bool()>& done, const std::function<bool()>& interrupt = {}) {
        // Bounds a tutorial that hangs or repeats itself. The assertion leaves only this function,
        // so the checks after the call in a test still run.
        constexpr int MostCues = 600;
        for (int cues = 0; !done(); ++cues) {
            ASSERT_LT(cues, MostCues) << game->Tree();
            const Cue cue = game->AwaitCue();
            // Waiting for a cue lets the game run on, and the condition may have come true
            // meanwhile. Without this second look, one more cue would be followed than the caller
            // wanted.
            if (done())
                return;
            // With nothing to follow, the driver goes on by itself and `interrupt` is not asked.
            // After an interrupt that returned true the cue is dropped, because it describes a
            // screen that may be gone; the next pass waits for a new one.
            if (cue == Cue::None)
                game->SetOutUnguided();
            else if (!interrupt || !interrupt())
                game->Follow(cue);
        }
    }

    void PlayUntilFinished(std::string_view id, const std::function<bool()>& interrupt = {}) {
        PlayUntil([id] { return HasFinished(id); }, interrupt);
    }

    /// Calls `act` the first time that each step of the menu is on the screen.
    std::function<bool()> OnceAtEveryMenuStep(std::function<void()> act) {
        return [this, act = std::move(act)] {
            // The step is recorded before `act` runs. When `act` relaunches the game and the same
            // step comes back, it is already known and gets followed, so the loop moves on.
            // Outside the menu the first test stops the evaluation, and nothing is recorded.
            if (!IsInMenu() || !stepsSeen.insert(StepOnScreen()).second)
                return false;
            act();
            return true;
        };
    }

    /// Presses the back key, drags across the screen, and taps everything that reacts except what was asked for.
    void Fumble() const {
        // Held as a Ref because the touches below can destroy controls: a Ref to one that is gone
        // tests as empty, where a plain pointer would dangle.
        const Ref<Control> wanted = PointedControl();
        const std::string step = StepOnScreen();
        game->Back();
        game->Drag(Vec2(300, 700), Vec2(800, 1000));
        const auto usable = Sight().UsableControls();
        // Goes through a copy of the list taken before the first tap. Each tap can remove, cover
        // or lock other controls, so an entry is looked up again in a fresh sight just before its
        // turn. HintConfirm is left out because it would answer the hint and move the lesson on.
        for (const Ref<Control>& control : std::vector<Ref<Control>>(usable.begin(), usable.end())) {
            if (!control || control == wanted || control->GetNode().Name() == "HintConfirm" ||
                std::ranges::count(Sight().UsableControls(), control.Get()) == 0)
                continue;
            game->Tap(control->GetNode());
            game->Wait(0.3);
            // Closes what the tap may have opened, so that the next control is tried from the same
            // screen. The assertion then makes sure that neither the tap nor the back key led out
            // of the menu.
            game->Back();
            ASSERT_TRUE(IsInMenu()) << step;
        }
    }

    /// The steps that were reported, in order and without their common prefix.
    std::vector<std::string> Funnel() const {
        // Gives the last events time to reach the log before it is read.
        game->Wait(1.0);
        // The delimiter `re` is needed because the pattern itself contains `)"`, which would end a
        // plain raw string. From `onboarding_tutorial_heroupg3` the group keeps `heroupg3`; events
        // that begin with another word are passed over.
        const std::regex step(R"re("event":"onboarding_tutorial_((?:destination|hero|dice|armanents)\w*)")re");
        std::ifstream log(game->DataFolder() / Platform::LocalAnalyticsService::FileName);
        std::vector<std::string> steps;
        std::smatch match;
        for (std::string line; std::getline(log, line);) {
            if (std::regex_search(line, match, step))
                steps.push_back(match[1]);
        }
        return steps;
    }

    // Expects that no cue is pending, so tutorials that still have something to say must be
    // followed to their end first. It then clears windows and the summary away, since either could
    // cover the tabs, and visits the four tabs to show that none is still locked.
    void ExpectFreeMenu() const {
        ASSERT_EQ(game->AwaitCue(), Cue::None);
        WindowManager::Instance()->CloseAllWindows();
        if (game->Sees("Summary"))
            game->TapWhenReady("Summary/Back");
        for (const char* tab : {"ShopTab", "HeroTab", "DiceTab", "WorldTab"})
            game->TapWhenReady(tab, 3.0);
    }

    /// For every start of the game, before it is put together.
    std::function<void(Application&)> prepare;
    std::optional<Driver> game;
    // Kept across relaunches, which is what makes an interrupt happen once per step. Its size
    // tells a test how many different steps were met.
    std::set<std::string> stepsSeen;
};

TEST_F(OnboardingTest, TheLongVariantTeachesEverythingInOrder) {
    Install(EasyLong);
    PlayUntilFinished("ThirdBattle");

    EXPECT_EQ(Finished(), Lessons(7));
    EXPECT_EQ(fmt::format("{}", fmt::join(Funnel(), " ")),
              "destination1 destination2 herochest1 herochest2 herochest3 heroupg1 heroupg2 heroupg3 heroupg4 heroupg5 "
              "heroupg6 heroupg7 heroupg8 heroupg9 heroupg10 heroupg11 dicechest1 dicechest2 diceupg1 diceupg2 "
              "diceupg3 diceupg4 diceupg5 diceupg6 diceupg7 diceupg8 armanents1 armanents2 armanents3 armanents4 "
              "armanents5 armanents6");
    EXPECT_EQ(HeroTier(), 5);
    EXPECT_EQ(HeroDie().Tier(), 2);
    EXPECT_TRUE(HeroDie().IsSideUnlocked(1, 1) && HeroDie().IsSideUnlocked(2, 1));
    EXPECT_TRUE(SpecialOffersManager::Instance()->IsStarterPackActive());
    // Four levels are won by now, so the fifth is selected; Resume(4, Lessons(6)) sets up the same
    // place just before the last lesson.
    EXPECT_EQ(BattleManager::Instance()->SelectedLevelID(), 5);

    game->FollowTutorials();
    ExpectFreeMenu();
}

TEST_F(OnboardingTest, TheShortVariantIsOverAfterThreeLevels) {
    Install(EasyShort);
    PlayUntilFinished("ThirdBattle");

    // The same seven ids as in the long variant, but here their order is left open.
    EXPECT_THAT(Finished(), UnorderedElementsAre("FirstBattle", "OpenSilverChest", "HeroUpgrade", "OpenGoldChest",
                                                 "DiceUpgrade", "SecondBattle", "ThirdBattle"));
    EXPECT_EQ(BattleManager::Instance()->SelectedLevelID(), 3);
}

TEST_F(OnboardingTest, TheMonolithIsOverAfterOneLevelWhateverThePlayerTries) {
    Install(Monolith);
    PlayUntilFinished("MonolithTutorial", OnceAtEveryMenuStep([this] { Fumble(); }));

    game->FollowTutorials();
    EXPECT_TRUE(TutorialSet::IsLevelCompleted(1));
    ExpectFreeMenu();
}

TEST_F(OnboardingTest, QuittingAtAnyStepResumesAndGrantsNothingTwice) {
    Install(EasyLong);
    PlayUntilFinished("DiceUpgrade", OnceAtEveryMenuStep([this] { Relaunch(); }));

    // Guards against passing without having quit: each entry stands for one menu step at which the
    // game was relaunched.
    EXPECT_GT(stepsSeen.size(), 25U);
    EXPECT_EQ(HeroTier(), 5);
    // Leftover copies or shards would betray a gift that was handed out again after a relaunch,
    // even though the tiers came out right.
    EXPECT_EQ(GameData::GetHeroData(HeroID::sir_ralf).GetOwnedCopies(2), 0);
    EXPECT_EQ(HeroDie().Tier(), 2);
    EXPECT_LT(HeroDie().Shards().Balance(), 38);
    EXPECT_TRUE(HeroDie().IsSideUnlocked(2, 1));
    ExpectFreeMenu();
}

TEST_F(OnboardingTest, QuittingAtAnyStepOfTheEquipmentStartsItOver) {
    Resume(4, Lessons(6));
    PlayUntilFinished("ThirdBattle", OnceAtEveryMenuStep([this] { Relaunch(); }));

    // Steps that return after a relaunch yield the same strings, so the lesson starting over does
    // not raise this number.
    EXPECT_EQ(stepsSeen.size(), 5U);
}

TEST_F(OnboardingTest, WrongTouchesNeverLeadAstray) {
    Resume(1, {"FirstBattle"});
    PlayUntilFinished("DiceUpgrade", OnceAtEveryMenuStep([this] {
                          // The chest's window is the player's own once the chest is open.
                          if (!game->Sees("ChestOpenWindow"))
                              Fumble();
                      }));

    EXPECT_EQ(HeroTier(), 5);
    EXPECT_TRUE(HeroDie().IsSideUnlocked(2, 1));
    ExpectFreeMenu();
}

TEST_F(OnboardingTest, ADefeatEndsTheLessonAndTheChestWaitsForAWin) {
    Install(EasyLong);
    // Follows the tutorials out of the menu, then through the battle's opening until no window is
    // active, and only then forces the defeat. Starting from the menu, it also completes a menu
    // lesson that is due, which is how HeroUpgrade gets into the second list below.
    const auto lose = [this] {
        game->FollowTutorials([] { return !IsInMenu(); });
        game->FollowTutorials([] { return !WindowManager::Instance()->IsWindowActive(); });
        GameplayController::Instance()->DebugForceLose();
        game->Until("Summary");
    };

    lose();
    EXPECT_THAT(Finished(), ElementsAre("FirstBattle"));
    ExpectFreeMenu();

    PlayUntilFinished("OpenSilverChest");
    lose();
    EXPECT_THAT(Finished(), ElementsAre("FirstBattle", "OpenSilverChest", "HeroUpgrade"));
    ExpectFreeMenu();

    // The defeats have brought no second win, so PlayUntil has to go into battle again and win
    // before this chest can come.
    PlayUntilFinished("OpenGoldChest");
}

TEST_F(OnboardingTest, QuittingBetweenTheSecondWinAndItsSummaryGoesOnWithTheGoldChest) {
    Resume(2, {"FirstBattle", "OpenSilverChest"});

    // Resume did not mark this lesson. Two won levels are enough for the start to count it as
    // finished, and the next line checks that the soft currency is still at its starting amount.
    EXPECT_TRUE(HasFinished("HeroUpgrade"));
    EXPECT_EQ(Balance(CurrencyType::Soft), ContentConstants::Instance().startSoft);
    PlayUntilFinished("DiceUpgrade");
    ExpectFreeMenu();
}

TEST_F(OnboardingTest, TheWayBackFromTheHeroStaysInWordsUntilTheWorldIsReached) {
    Resume(1, {"FirstBattle"});
    const std::string wayBack = StripRichText(Translate("new_tutorial_hero_upgrade_4"));
    PlayUntil([&] { return game->Sees("HintText") && game->TextOf("HintText") == wayBack; });
    // Answers the first hint with these words. The next cue must carry the same words, with the
    // hand now on the way to the world.
    game->Follow(game->AwaitCue());

    ASSERT_EQ(game->AwaitCue(), Cue::Tap);
    EXPECT_EQ(game->TextOf("HintText"), wayBack);
    const Control* pointed = PointedControl();
    ASSERT_NE(pointed, nullptr);
    EXPECT_THAT(pointed->GetNode().Path(), HasSubstr("WorldTab"));
    game->Follow(Cue::Tap);
    game->UntilGone("HintText", 1.0);
}

TEST_F(OnboardingTest, TheDiceLessonsLastWordsKeepThePlayerFromLeavingThemUnread) {
    Resume(2, {"FirstBattle", "OpenSilverChest"});
    const std::string lastWords = StripRichText(Translate("new_tutorial_dice_upgrade_8"));
    PlayUntil([&] { return game->Sees("HintText") && game->TextOf("HintText") == lastWords; });
    ASSERT_EQ(game->AwaitCue(), Cue::Confirm);

    for (const Control* control : Sight().UsableControls())
        EXPECT_NE(control->GetNode().Name(), "SelectWorld") << "The way into a battle is open";
    game->Follow(Cue::Confirm);
    EXPECT_TRUE(HasFinished("DiceUpgrade"));
}

// The grid stands at the die's own tier when its window opens, and the lesson locks its scrolling.
TEST_F(OnboardingTest, TheFirstFreeSideIsInViewWhateverTheDiesTier) {
    Resume(2, Lessons(4));
    Die& die = *DieManager::Instance()->GetDie(TutorialConst::PurpleDieID);
    // Stops at the last tier, where there is no next one to ask the price of: with five tiers,
    // counted from 0, the loop ends at tier 4. Each pass credits what that tier requires and
    // spends it at once.
    while (die.Tier() + 1 < die.NumberOfTiers()) {
        die.CreditShards(die.NextTierRequiredShards());
        die.UnlockNextTier();
    }
    PlayUntilFinished("DiceUpgrade");
    EXPECT_TRUE(HeroDie().IsSideUnlocked(1, 1) && HeroDie().IsSideUnlocked(2, 1));
}

TEST_F(OnboardingTest, AnOfferThatTheForgeBringsUpIsPutAwayAlsoWhenTheContentLacksItsTrigger) {
    // Runs at each start, so the row is also missing after the relaunch inside Resume. The
    // assertion below confirms that the removal has taken effect.
    prepare = [](Application&) {
        std::erase_if(ContentShop::Edit().triggers, [](const auto& row) { return row.id == "tier_up"; });
    };
    Resume(2, Lessons(4));
    ASSERT_EQ(SpecialOffersManager::Instance()->GetTrigger("tier_up"), nullptr);
    Die& die = *DieManager::Instance()->GetDie(TutorialConst::PurpleDieID);
    die.CreditShards(die.NextTierRequiredShards());
    const std::string forgeWords = StripRichText(Translate("new_tutorial_dice_upgrade_3"));
    PlayUntil([&] { return game->Sees("HintText") && game->TextOf("HintText") == forgeWords; });
    // Between the forging and the news of it, as the trigger would, though over the die's window.
    const Subscription offer = DieManager::DieTierUpgradeEvent.Subscribe([] {
        SpecialOffersManager& offers = *SpecialOffersManager::Instance();
        SpecialOffer& timed = *offers.AllSpecialOffers().front();
        offers.DebugUnlockOffer(timed);
        auto& popup = Instantiate(BuildSpecialOfferWindow, *WindowManager::Instance()->layer);
        popup.windowMode = WindowMode::Additive;
        popup.Init(timed);
        ASSERT_TRUE(WindowManager::Instance()->IsActiveWindow<SpecialOfferPopupWindow>());
    });
    {
        // Following this cue forges the die. That raises the event, which brings up the popup, and
        // the lesson must then put the popup away and report the missing trigger exactly once,
        // before Follow returns.
        const ExpectedErrors missing("tier_up");
        game->Follow(game->AwaitCue());
        EXPECT_EQ(missing.Count(), 1);
    }
    EXPECT_FALSE(WindowManager::Instance()->IsActiveWindow<SpecialOfferPopupWindow>());
    PlayUntilFinished("DiceUpgrade");
}

TEST_F(OnboardingTest, AHastyPlayerBuysOnlyTheTutorialsChestAndPaysWithOwnKeysFirst) {
    Resume(1, {"FirstBattle"});
    TutorialGifts::TopUp(CurrencyType::Key, 7);
    game->TapWhenReady("ShopTab");

    // Nothing can be bought before the shop is locked, and the chest is tapped in the moment that it appears.
    EXPECT_EQ(Sight().UsableControls().size(), 1U) << "only the shop's own tab";
    game->Follow(game->AwaitCue());
    game->Until("OpenChest");
    EXPECT_FALSE(game->Sees("ChestOpenWindow/TutorialHand")) << "The window's own words ask for the tap";
    game->Tap("OpenChest");

    EXPECT_TRUE(HasFinished("OpenSilverChest"));
    // Seven keys before and five after: the chest took two of the player's own.
    EXPECT_EQ(Balance(CurrencyType::Key), 5);
    EXPECT_EQ(GameData::TutorialData().LastChestReward(), nullptr);
}

TEST_F(OnboardingTest, TheHandOnTheTutorialChestStandsHalfItsButtonsHeightAboveTheButtonsMiddle) {
    Resume(1, {"FirstBattle"});
    game->TapWhenReady("ShopTab");
    game->Wait(1.0);

    const Node& hand = *Tutorial::MainMenuTutorialController::Instance()->pointingHand;
    const Node& buy = ShopUI::Instance()->GetChest(1).buyBttn->GetNode();
    ASSERT_TRUE(hand.IsActiveInHierarchy());
    EXPECT_EQ(hand.Parent(), &buy);
    // Half the height: on a button 120 units high the hand stands at (0, 60).
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(0.f, buy.Size().y / 2.f));
    EXPECT_EQ(hand.Rotation(), 0.f) << "pointing to the left and up";
}

TEST_F(OnboardingTest, TheLessonEndsAfterTwoSecondsWhenBuyingTheChestOpensNoWindow) {
    Resume(1, {"FirstBattle"});
    game->TapWhenReady("ShopTab");
    game->Wait(1.0);
    // Emptied only after the lesson has had a second to offer the chest, so that the tap on the
    // button has nothing to pay with.
    for (const CurrencyType paid : {CurrencyType::Key, CurrencyType::Hard})
        ShopManager::Instance()->DebitBalance(paid, Balance(paid));
    game->Tap(ShopUI::Instance()->GetChest(1).buyBttn->GetNode());
    for (const Window* window : WindowManager::Instance()->ActiveWindows())
        ASSERT_FALSE(dynamic_cast<const ChestOpenWindow*>(window));

    const ExpectedErrors timedOut("timed out");
    // The two checks enclose the limit of two seconds: at 1.5 the lesson still waits, at 2.5 it
    // has given up with one error and counts as finished.
    game->Wait(1.5);
    EXPECT_FALSE(HasFinished("OpenSilverChest"));
    game->Wait(1.0);
    EXPECT_EQ(timedOut.Count(), 1);
    EXPECT_TRUE(HasFinished("OpenSilverChest"));
}

TEST_F(OnboardingTest, AStepGivesUpOnAPageThatIsSlowToOpenAndLetsThePlayerGo) {
    Resume(1, {"FirstBattle"});
    game->TapWhenReady("ShopTab");
    Node& page = MenuController::Instance()->CurrentActiveScreen()->GetNode();
    // Hides the page right after the tap on its tab, so that the step waits for a page that does
    // not become active.
    page.SetActive(false);
    {
        const ExpectedErrors timedOut("timed out");
        game->Wait(2.5);
        EXPECT_EQ(timedOut.Count(), 1);
    }
    // Comes after the step has given up. The page appearing late must not bring the hand back.
    page.SetActive(true);
    game->Wait(1.0);

    EXPECT_EQ(PointedControl(), nullptr) << "The chest is not offered";
    game->TapWhenReady("BottomBar/HeroTab");
    game->Wait(1.0);
    EXPECT_EQ(MenuController::Instance()->CurrentActiveScreenType(), MenuScreenType::HERO);
    EXPECT_FALSE(HasFinished("OpenSilverChest"));
    // The lesson was left unfinished, so a new start has to offer it again and this time complete
    // it.
    Relaunch();
    PlayUntilFinished("OpenSilverChest");
}

TEST_F(OnboardingTest, AChestThatTheContentLacksStopsItsLessonUnfinished) {
    Resume(1, {"FirstBattle"});
    bool firstHeroChest = true;
    std::erase_if(ContentShop::Edit().chests, [&](const ContentShop::ParsedChest& chest) {
        // The first hero chest finds the flag true, is kept and sets it to false; later hero
        // chests find it false and are erased. Chests of other types fail the first half of the
        // condition and leave the flag alone.
        return chest.chestType == ChestType::HeroCards && !std::exchange(firstHeroChest, false);
    });
    const ExpectedErrors missing("hero chest 2");
    game->TapWhenReady("ShopTab");
    game->Wait(1.0);

    EXPECT_EQ(missing.Count(), 1);
    EXPECT_FALSE(HasFinished("OpenSilverChest"));
    EXPECT_TRUE(TutorialManager::Instance()->InProgress());
}

TEST_F(OnboardingTest, TheBattleButtonLeavesTheEquipmentItsFirstHint) {
    Install(Monolith);
    PlayUntil([this] { return game->Sees("Equipment"); });
    game->AwaitCue();
    EXPECT_EQ(game->TextOf("HintText"), StripRichText(Translate("tutorial_preparation_01_b")));
}

/// Leaves the summary of the spells battle by this button.
class RewardHintTest : public OnboardingTest, public testing::WithParamInterface<std::string> {};

TEST_P(RewardHintTest, EndsWithTheSummaryEvenAfterADefeat) {
    Resume(2, Lessons(5));
    // The battle's first turn is free too, but the enemy cannot win in it.
    PlayUntil([this] { return game->Sees("HintText"); });
    // The predicate waits for cues itself, and the lesson is followed up to the first free move
    // that comes after the hint awaited above.
    game->FollowTutorials([this] { return game->AwaitCue() == Cue::FreeMove; });
    GameplayController::Instance()->DebugForceLose();
    game->Until("Summary");

    ASSERT_EQ(game->AwaitCue(), Cue::Confirm);
    EXPECT_TRUE(game->Sees("FirstWin/TutorialHand"));
    // Leaves by the summary's own button instead of confirming the hint. The hint must go with the
    // summary, and the lesson must count as finished.
    game->Tap("Summary/" + GetParam());
    game->UntilGone("HintText", 1.0);
    EXPECT_TRUE(HasFinished("SecondBattle"));
}

// The parameter doubles as the test's name, so its values must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, RewardHintTest, testing::Values("Back", "Retry"),
                         [](const auto& test) { return test.param; });

// One battle lesson to be quit midway. The two counts go to Resume, so the battle played is level
// `levelsWon` + 1: the row with 2 won levels and 5 lessons plays level 3.
struct QuitBattle {
    const char* name;
    TutorialVariant variant;
    int levelsWon;
    std::size_t lessonsFinished;
    /// Words of a hint that comes after the battle has changed what it can.
    const char* words;
};

// Found by GoogleTest through argument-dependent lookup, which needs it in the namespace of
// QuitBattle. The test names are made from this output as well, so `name` has to be a valid one.
void PrintTo(const QuitBattle& battle, std::ostream* out) {
    *out << battle.name;
}

class QuitBattleTest : public OnboardingTest, public testing::WithParamInterface<QuitBattle> {};

TEST_P(QuitBattleTest, ItsLessonStartsOver) {
    const QuitBattle& battle = GetParam();
    const auto hintShows = [&] {
        return game->Sees("HintText") && game->TextOf("HintText").find(battle.words) != std::string::npos;
    };
    Resume(battle.levelsWon, Lessons(battle.lessonsFinished), battle.variant);
    PlayUntil(hintShows);
    // Goes one cue beyond the hint, so that the battle is left in a state that a fresh start does
    // not have.
    game->Follow(game->AwaitCue());
    game->AwaitCue();
    ASSERT_FALSE(IsInMenu());

    Relaunch();
    PlayUntil(hintShows);
    // Quitting must not have marked the lesson or moved the level on. Reaching the same hint again
    // then shows that the battle was played from its beginning.
    EXPECT_EQ(Finished(), Lessons(battle.lessonsFinished));
    EXPECT_EQ(BattleManager::Instance()->SelectedLevelID(), battle.levelsWon + 1);
    game->Follow(game->AwaitCue());
    // The lesson must still guide the player after the hint, as it did the first time.
    EXPECT_NE(game->AwaitCue(), Cue::None);
}

INSTANTIATE_TEST_SUITE_P(, QuitBattleTest,
                         testing::Values(QuitBattle{"First", EasyLong, 0, 0, "strike back"},
                                         QuitBattle{"Spells", EasyLong, 2, 5, "Shatter"},
                                         QuitBattle{"Stamina", EasyLong, 4, 6, "Too tired"},
                                         QuitBattle{"Monolith", Monolith, 0, 0, "blank side"}),
                         testing::PrintToStringParamName());

class HandPlacementTest : public OnboardingTest, public testing::WithParamInterface<TutorialVariant> {};

// Whatever a hand points at, and wherever a slide ends, the words on the screen stay readable: the control's label, the
// hint, the bars and the cards around it. A chest's words are still crossed: the hand points at its buy button from
// the upper left, at half the button's height, and the words stand right above it.
TEST_P(HandPlacementTest, NoGloveLiesAcrossWords) {
    const auto isKnown = [](const std::string& words) { return words.find("ChestsPanel") != std::string::npos; };
    Install(GetParam());
    int looks = 0;
    const auto look = [&] {
        ++looks;
        const auto& battle = BattleTutorialController::Instance();
        // A sliding hand is judged where it comes to rest, so this waits until it is within 4
        // units of the slide's end, for two seconds at most.
        if (battle && battle->CurrentSlide()) {
            const Vec2 end = battle->CurrentSlide()->to;
            game->Until(
                "the end of the slide", [&] { return glm::distance(battle->slidingHand->Position(), end) < 4.f; }, 2.0);
        }
        auto words = WordsUnderAGlove();
        std::erase_if(words, isKnown);
        EXPECT_THAT(words, ElementsAre()) << StepOnScreen();
        // Only looks and changes nothing, so PlayUntil goes on to follow the cue.
        return false;
    };
    PlayUntil([] { return !Driver::IsALessonLeft(); }, look);
    // Without this the test would also pass if `look` had hardly been asked.
    EXPECT_GT(looks, 20);
}

INSTANTIATE_TEST_SUITE_P(, HandPlacementTest, testing::Values(EasyLong, Monolith),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(OnboardingTest, OnlyTheDebugToolsOfferToSkip) {
    const auto allowDebugging = [](Application& app) { app.Provide<DebugAccess>(std::make_unique<DebugAccess>(true)); };
    // Builds the driver directly instead of through Install, to hand over its own `prepare`.
    // Having access to the debug tools does not yet bring up the button.
    game.emplace(Driver::Settings{.tutorials = EasyLong, .prepare = allowDebugging});
    game->ReachMenu();
    game->Wait(0.5);
    EXPECT_FALSE(game->Sees("SkipTutorial"));

    game->Restart();
    // Switched on between the restart and the menu, so that the menu already finds it set when it
    // comes up.
    DebugManager::SetShowDebug(true);
    game->ReachMenu();
    game->TapWhenReady("SkipTutorial");
    ExpectFreeMenu();
    EXPECT_FALSE(game->Sees("SkipTutorial"));
}

} // namespace
} // namespace Kestrun
