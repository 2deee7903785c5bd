/*
 * Runs the real menu and checks its frame: the bottom bar and its pages, the top bar's counters,
 * badges, locks and the back key. Tests act by tapping named nodes or by calling the
 * MenuController, then read the current page and what is visible. Many changes are animated or
 * refreshed over time, so a wait usually comes between an action and its check. State carries over
 * within a test, so the order of steps matters.
 */
#include "MenuFixture.h"
#include "content/ContentShop.h"
#include "core/GameEvents.h"
#include "core/MenuEvents.h"
#include "core/SceneManagerHelper.h"
#include "data/energy/EnergyManager.h"
#include "data/rewards/ChestReward.h"
#include "data/save/GameData.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/top_bar/NoAdsView.h"
#include "ui/menu/top_bar/TopBarLayout.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowControllerLayout.h"

namespace Kestrun {
namespace {

using enum MenuScreenType;
using testing::HasSubstr;

class MenuShellTest : public MenuFixture {
protected:
    // Looked up on each call, because loading the menu again puts a new controller in place.
    static MenuController& Menu() { return *MenuController::Instance(); }
    static MenuScreenType Page() { return Menu().CurrentActiveScreenType(); }
};

TEST_F(MenuShellTest, TheBottomBarSwitchesPagesAndRemembersThePreviousOne) {
    game.ReachMenu();
    EXPECT_TRUE(MenuEvents::IsMenuOpen());
    EXPECT_EQ(Page(), WORLD);

    // The order matters further down: DICE comes right before PVP and is therefore the previous
    // page.
    const std::pair<const char*, MenuScreenType> tabs[] = {
        {"ShopTab", SHOP}, {"WorldTab", WORLD}, {"HeroTab", HERO}, {"DiceTab", DICE}, {"PvpTab", PVP}};
    for (const auto& [tab, page] : tabs) {
        TapAll({tab});
        EXPECT_EQ(Page(), page) << tab;
    }
    EXPECT_TRUE(game.Sees("PvpPage"));
    // The selected tab is 1.4 times as wide as a plain one.
    EXPECT_NEAR(game.Get("PvpTab").Size().x / game.Get("DiceTab").Size().x, 1.4f, 0.01f);

    Menu().OpenSettingsScreen();
    // Settings open over the page and do not count as one, so the previous page is still DICE.
    EXPECT_EQ(Page(), PVP);
    Menu().OpenPreviousScreen();
    EXPECT_EQ(Page(), DICE);
    EXPECT_FALSE(game.Sees("PvpPage"));
    // Going back makes the page just left the previous one, so two calls return to PVP.
    Menu().OpenPreviousScreen();
    EXPECT_EQ(Page(), PVP);
}

// A button left halfway to its selected look goes back to the plain one, and those already plain stay so.
TEST_F(MenuShellTest, TheBottomBarShowsOnlyTheLastPageSelectedAfterAQuickSwitch) {
    game.ReachMenu();
    Menu().OpenShopScreen();
    // Short enough to catch the shop's button still changing; the longer wait below lets
    // everything settle.
    game.Wait(0.1);
    Menu().OpenWorldScreen();
    game.Wait(0.5);
    // Neither switch selected this tab, so its width serves as the plain one.
    const float plain = game.Get("DiceTab").Size().x;
    EXPECT_FLOAT_EQ(game.Get("ShopTab").Size().x, plain);
    EXPECT_FLOAT_EQ(game.Get("HeroTab").Size().x, plain);
    EXPECT_NEAR(game.Get("WorldTab").Size().x / plain, 1.4f, 0.01f);
}

TEST_F(MenuShellTest, LockedBarsIgnoreTouches) {
    game.ReachMenu();
    Menu().LockTopBar();
    Menu().LockAllScreenButtonsExcept(PVP);
    for (const char* name : {"DiceTab", "ShopButton", "SettingsButton"})
        game.Tap(name);
    EXPECT_EQ(Page(), WORLD);
    EXPECT_FALSE(game.Sees("SettingsWindow"));
    TapAll({"PvpTab"});
    EXPECT_EQ(Page(), PVP);

    Menu().UnlockTopBar();
    Menu().UnlockallScreenBtns();
    TapAll({"DiceTab", "ShopButton"});
    EXPECT_EQ(Page(), SHOP);
}

TEST_F(MenuShellTest, ABadgeFollowsItsOwnPageAndIsWorkedOutAgainWhenTheBarReturns) {
    game.ReachMenu();
    MenuEvents::TriggerOnMenuSetScreenButtonIndicator(SHOP);
    EXPECT_TRUE(game.Sees("ShopTab/Badge"));
    EXPECT_FALSE(game.Sees("PvpTab/Badge"));
    // The badge was raised by the event alone. Showing the bar again works badges out from the
    // game's state, which does not call for this one.
    Menu().HideScreensPanel();
    Menu().ShowScreensPanel();
    EXPECT_FALSE(game.Sees("ShopTab/Badge"));
}

TEST_F(MenuShellTest, ATutorialCanTakeTheStartOverForOneMenu) {
    game.ReachMenu();
    int starts = 0;
    const auto listener = GameEvents::OnMenuControllerStartBegin.Subscribe([&starts] { ++starts; });
    // The counter is not reset between rounds, so skipping has to come first: 0 starts after it,
    // then 1 after the ordinary menu.
    for (const bool skip : {true, false}) {
        // Replaces the builder of the menu scene so that the flag is set right after building,
        // before the controller starts. skip is copied because the builder runs later, when the
        // scene loads.
        Scenes::Define(SceneManagerHelper::MenuScene, [skip](Node& scene) {
            BuildWindowController(scene);
            MenuController& menu = BuildMenu(scene);
            if (skip)
                menu.SetSkipDefaultStart(true);
        });
        SceneManagerHelper::LoadMenu();
        game.Wait(0.2);
        EXPECT_EQ(Page(), skip ? NONE : WORLD);
        EXPECT_EQ(starts, skip ? 0 : 1);
    }
}

TEST_F(MenuShellTest, TheTopBarFollowsTheBalancesAndTheEnergy) {
    game.ReachMenu();
    SetBalance(CurrencyType::Soft, 12345);
    SetBalance(CurrencyType::Hard, 7);
    SetBalance(CurrencyType::Key, 3);
    EXPECT_EQ(game.TextOf("SoftCounter"), "12345");
    EXPECT_EQ(game.TextOf("HardCounter"), "7");
    EXPECT_EQ(game.TextOf("KeysCounter"), "3");

    game.Wait(1.5);
    game.Tap("EnergyCounter");
    EXPECT_FALSE(game.Sees("EnergyTooltip")) << "the energy is full";
    EnergyManager::DebugResetEnergy();
    game.Wait(1);
    EXPECT_EQ(game.TextOf("EnergyCounter"), fmt::format("0 / {}", EnergyManager::EnergyMax()));
    // A second touch starts the tooltip's time anew. It is still up 4 seconds after each touch,
    // and gone 5.5 seconds after the last.
    for (int touch = 0; touch < 2; ++touch) {
        game.Tap("EnergyCounter/Limited");
        game.Wait(4);
        EXPECT_THAT(game.TextOf("EnergyTooltip"), HasSubstr("NEXT: "));
    }
    game.Wait(1.5);
    EXPECT_FALSE(game.Sees("EnergyTooltip"));
}

TEST_F(MenuShellTest, EnergyThatCameBackWhileAwayIsThereWhenTheMenuOpens) {
    // In seconds, and long enough for the energy to fill up completely from zero.
    constexpr double Week = 7 * 24 * 3600;
    game.ReachMenu();
    EnergyManager::DebugResetEnergy();
    // The emptied energy must be in the save, or the full counter after the restart would prove
    // nothing.
    GameData::Save();

    game.Restart(Week);
    game.ReachMenu();
    EXPECT_EQ(game.TextOf("EnergyCounter"), fmt::format("{0} / {0}", EnergyManager::EnergyMax()));
}

TEST_F(MenuShellTest, TheEnergyCounterIsGoneWhileEnergyIsSwitchedOff) {
    SetRemoteValues(R"({"energy_on": 0})");
    game.ReachMenu();
    EXPECT_FALSE(game.Sees("EnergyCounter"));
}

TEST_F(MenuShellTest, OwningNoAdsEndsItsOfferAndItsDot) {
    game.ReachMenu();
    // Builds an offer of its own under the menu, so that it can be watched next to the top bar's
    // button without opening the shop.
    Node& offer =
        Instantiate([](Node& parent) -> NoAdsView& { return BuildNoAdsOffer(parent); }, Menu().GetNode()).GetNode();
    game.Wait(0.1);
    EXPECT_TRUE(game.Sees("NoAdsButton/Dot"));
    // A digit means that the offer still shows a price.
    EXPECT_THAT(Playtest::Sight().TextOf(offer), testing::ContainsRegex("[0-9]"));

    GameData::AccountData().ActivateNoAds();
    // The account was changed directly, without a purchase, so the event that makes the views
    // refresh is raised by hand.
    ShopManager::OnPurchaseEvent.Raise();
    EXPECT_FALSE(game.Sees("NoAdsButton/Dot"));
    EXPECT_THAT(Playtest::Sight().TextOf(offer), HasSubstr("ACTIVE!"));
}

TEST_F(MenuShellTest, TheBackKeyStepsBackOnEveryPageAndAsksToQuitOnlyAtHome) {
    struct Case {
        const char* tab;
        /// Opened on the page first, or none.
        const char* opened;
        /// What one press of the back key leaves on screen.
        MenuScreenType page;
        const char* seen;
        const char* gone;
    };
    // On a bare page the key leads to the world page. With something opened on top it closes just
    // that, and the page stays.
    const Case cases[] = {
        {"ShopTab", nullptr, WORLD, "WorldSelection", "ShopPage"},
        {"HeroTab", nullptr, WORLD, "WorldSelection", "HeroPage"},
        {"DiceTab", nullptr, WORLD, "WorldSelection", "DicePage"},
        {"PvpTab", nullptr, WORLD, "WorldSelection", "PvpPage"},
        {"HeroTab", "HeroCard#1", HERO, "HeroList", "HeroInfo"},
        {"DiceTab", "Die1", DICE, "DicePage", "DieInfoWindow"},
        {"ShopTab", "SettingsButton", SHOP, "ShopPage", "SettingsWindow"},
    };
    game.ReachMenu();
    // The cases share one menu, and each begins by tapping its own tab, wherever the last one
    // ended.
    for (const auto& [tab, opened, page, seen, gone] : cases) {
        TapAll({tab});
        if (opened)
            TapAll({opened});
        game.Back();
        game.Wait(0.5);
        EXPECT_EQ(Page(), page) << tab << " " << (opened ? opened : "");
        EXPECT_TRUE(game.Sees(seen)) << seen;
        EXPECT_FALSE(game.Sees(gone)) << gone;
        EXPECT_FALSE(game.Sees("ConfirmationWindow")) << tab;
    }

    // From the world page there is nowhere further back, so the key brings up the question, and
    // cancelling it keeps the game running.
    TapAll({"WorldTab"});
    game.Back();
    game.TapWhenReady("Cancel");
    EXPECT_FALSE(game.App().QuitRequested());
}

TEST_F(MenuShellTest, AWindowThatIgnoresTheBackKeyKeepsThePageBehindIt) {
    game.ReachMenu();
    TapAll({"ShopTab"});
    const ContentShop::ParsedChest& chest = *ContentShop::Instance().GetChest(1);
    WindowController::Instance()->Show_ChestOpenWindow(chest, CurrencySource::Bought,
                                                       ChestReward::Open(chest, CurrencySource::Bought));
    game.Until("ChestOpenWindow");
    game.Back();
    game.Wait(0.5);
    // Had the key passed through the window to the page, it would have led to WORLD, as it does
    // from a bare shop page above.
    EXPECT_EQ(Page(), SHOP);
    EXPECT_TRUE(game.Sees("ChestOpenWindow"));
}

TEST_F(MenuShellTest, TheBackKeyAsksBeforeQuittingEvenAfterTheStarterPackWasDeclined) {
    game.ReachMenu();
    StarterPackState& pack = GameData::SpecialOffersData().starterPack;
    // Marks the starter pack as over, so that its offer cannot take the place of the question.
    pack.isLastDisplay = pack.isEnd = true;

    game.Back();
    TapAll({"Cancel"});
    EXPECT_FALSE(game.App().QuitRequested());
    // Cancelling once must not use the question up: the next press asks again, and this time it is
    // confirmed.
    game.Back();
    game.TapWhenReady("Confirm");
    EXPECT_TRUE(game.App().QuitRequested());
}

} // namespace
} // namespace Kestrun
