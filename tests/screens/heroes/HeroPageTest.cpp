/*
 * Drives the hero page in the running menu: the cards, a hero's details with the upgrade ladder,
 * the merge popup and the dice tabs. The fixture unlocks sir_ralf, whose card is HeroCard#1, while
 * jarvo on HeroCard#2 stays locked. Tests that spend something call SetMeans first, then OpenHero,
 * which opens the page and taps a card. Results are compared with the content tables and, after a
 * restart, with the saved hero data.
 */
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "screens/dice/cards/DieView.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "screens/heroes/info/HeroInfoUI.h"
#include "screens/heroes/info/HeroUpgradeRow.h"
#include "screens/heroes/info/HeroUpgradesPanel.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "shop/ShopManager.h"
#include "support/game/InMenuTest.h"
#include "ui/menu/pages/HeroScreen.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

class HeroPageTest : public InMenuTest {
protected:
    HeroPageTest() { HeroManager::Instance()->UnlockHero(HeroID::sir_ralf); }

    static HeroData& Ralf() { return GameData::GetHeroData(HeroID::sir_ralf); }
    static const ContentHeroes::ParsedHero& HeroRow(HeroID hero) { return *ContentHeroes::Instance().GetHero(hero); }
    static HeroScreenUI& Page() { return *HeroScreen::Instance()->heroScreenUI; }
    static int Soft() { return ShopManager::Instance()->GetBalance(CurrencyType::Soft); }

    // Sets exact amounts whatever was owned before. AddHero receives the difference, which is
    // negative when there are too many copies: with 5 owned and 20 wanted it adds 15. The soft
    // balance is debited in full and then credited anew.
    static void SetMeans(int commonCopies, int soft) {
        Ralf().AddHero(1, commonCopies - Ralf().GetOwnedCopies(1));
        ShopManager::Instance()->DebitBalance(CurrencyType::Soft, Soft());
        ShopManager::Instance()->CreditBalance(CurrencyType::Soft, soft, CurrencySource::Generated);
    }

    void OpenPage() const {
        MenuController::Instance()->OpenHeroScreen();
        game.Wait(0.2);
    }

    void OpenHero(const char* card) const {
        OpenPage();
        game.TapWhenReady(card);
        game.Wait(0.6);
    }

    void SlideToEnd(const std::string& row) const {
        const Rect slider = game.Get(row + "/Slider").WorldRect();
        // The drag ends one unit inside the right edge, so it reaches the maximum without leaving
        // the slider.
        game.Drag(slider.Centre(), Vec2(slider.max.x - 1, slider.Centre().y));
    }

    // A button can be in sight and still refuse taps, so this asks for more than Sees does.
    bool CanTap(const char* name) const { return game.Get(name).Get<Button>()->Interactable(); }
    static bool HasBottomBar() { return MenuController::Instance()->screensPanel->IsActiveSelf(); }
};

TEST_F(HeroPageTest, TiersAreBoughtInOrderAtTheirPriceAndKept) {
    const auto& second = *HeroRow(HeroID::sir_ralf).GetHeroTier(2);
    const auto& third = *HeroRow(HeroID::sir_ralf).GetHeroTier(3);
    // The means are the two prices plus 20 copies and 1 soft. Finding exactly 20 and 1 at the end
    // shows that both tiers were paid for once.
    SetMeans(second.duplicateCost + third.duplicateCost + 20, second.softCost + third.softCost + 1);
    OpenHero("HeroCard#1");
    EXPECT_FALSE(HasBottomBar());
    std::vector<int> announced;
    // Records the tier as it stands when the row announces itself. Reading 2 and then 3 shows that
    // a purchase is stored before OnClick fires, and that the early tap on tier 3 announced
    // nothing.
    for (const auto& row : Page().heroInfoUI->heroUpgradesPanel->TakeHeroUpgradeRow(5))
        row->OnClick.AddListener([&announced] { announced.push_back(Ralf().UnlockedTier()); });

    game.Tap("Tier3/Buy");
    EXPECT_EQ(Ralf().UnlockedTier(), 1);
    game.Tap("Tier2/Buy");
    EXPECT_TRUE(game.Sees("Tier2/Bought"));
    game.Tap("Tier3/Buy");
    EXPECT_EQ(announced, (std::vector{2, 3}));
    game.ScrollTo("Tier4/Buy");
    // Tier 4 is next in order, so it is the remaining 20 copies and 1 soft that keep its button
    // off.
    EXPECT_FALSE(CanTap("Tier4/Buy"));
    EXPECT_EQ(game.TextOf("Overview/Health"), std::to_string(third.heroHealth));
    EXPECT_EQ(game.TextOf("Overview/Rarity1"), "20");

    game.Tap("HeroInfo/Back");
    EXPECT_TRUE(HasBottomBar());
    EXPECT_TRUE(game.TextOf("HeroCard#1/Level").ends_with('3'));

    game.Restart();
    game.ReachMenu();
    EXPECT_EQ(Ralf().UnlockedTier(), 3);
    EXPECT_EQ(Ralf().GetOwnedCopies(1), 20);
    EXPECT_EQ(Soft(), 1);
}

TEST_F(HeroPageTest, TheLadderOpensOnTheNextTierAndALockedHeroCanBuyNone) {
    SetMeans(50, 100'000);
    Ralf().UnlockTier(12);
    OpenHero("HeroCard#1");
    // Neither row is scrolled to: with tier 12 unlocked, the ladder itself has to open around
    // tiers 12 and 13.
    EXPECT_TRUE(game.Sees("Tier12/Bought"));
    EXPECT_TRUE(game.Sees("Tier13/Buy"));

    // The back key does what the back button does.
    game.Back();
    game.TapWhenReady("HeroCard#2");
    game.Wait(0.6);
    EXPECT_TRUE(game.TextOf("Overview/Level").ends_with('0'));
    // A locked hero stands at level 0 but shows the health of its first tier.
    EXPECT_EQ(game.TextOf("Overview/Health"), std::to_string(HeroRow(HeroID::jarvo).GetHeroTier(1)->heroHealth));
    EXPECT_TRUE(game.Sees("Tier1"));
    EXPECT_FALSE(game.Sees("Tier1/Buy"));
    EXPECT_TRUE(game.Sees("Tier1/FirstCopyNote")) << "a locked hero says where the first tier comes from";
    EXPECT_FALSE(CanTap("Tier2/Buy"));
}

// A row is filled in when it comes into view, so one that showed the hero before must not keep that hero's figures.
TEST_F(HeroPageTest, RowsScrolledToShowTheHeroNowOpen) {
    const auto healthAt = [](HeroID hero, int tier) { return HeroRow(hero).GetHeroTier(tier)->heroHealth; };
    const int top = static_cast<int>(HeroRow(HeroID::sir_ralf).heroTiers.size());
    // If both heroes had the same health at this tier, a row left over from the first could not be
    // told from a fresh one.
    ASSERT_NE(healthAt(HeroID::sir_ralf, top), healthAt(HeroID::jarvo, top));
    OpenHero("HeroCard#1");
    game.ScrollTo(fmt::format("Tier{}", top));
    EXPECT_EQ(game.TextOf(fmt::format("Tier{}/Health", top)), std::to_string(healthAt(HeroID::sir_ralf, top)));
    // Moves the top row out of view before the other hero is opened.
    game.ScrollTo("Tier1");

    game.Back();
    game.TapWhenReady("HeroCard#2");
    game.Wait(0.6);
    game.ScrollTo(fmt::format("Tier{}", top));
    EXPECT_EQ(game.TextOf(fmt::format("Tier{}/Health", top)), std::to_string(healthAt(HeroID::jarvo, top)));
}

TEST_F(HeroPageTest, MergedCopiesFeedTheNextRowAndAreKept) {
    const int ratio = ContentHeroes::Instance().GetHeroCardMultipier(2);
    const int nextRatio = ContentHeroes::Instance().GetHeroCardMultipier(3);
    // Enough for one copy of rarity 3, with one common copy left over. If the ratios were 3 and 4,
    // 13 copies would be owned: 12 merge into 4 of rarity 2, and those 4 into 1 of rarity 3.
    SetMeans(ratio * nextRatio + 1, 0);
    OpenHero("HeroCard#1");
    game.Tap("OpenMerge");
    game.Wait(0.5);
    EXPECT_FALSE(CanTap("MergeRow1/Merge"));

    SlideToEnd("MergeRow1");
    EXPECT_EQ(game.TextOf("MergeRow1/Input"), fmt::format("{} - {}", ratio * nextRatio + 1, ratio * nextRatio));
    EXPECT_EQ(game.TextOf("MergeRow1/Output"), fmt::format("0 + {}", nextRatio));
    game.Tap("MergeRow1/Merge");
    // The one copy left cannot pay for a merge, so the slider has no range and the button goes off
    // again.
    EXPECT_EQ(game.Get("MergeRow1/Slider").Get<Slider>()->MaxValue(), 0.f);
    EXPECT_FALSE(CanTap("MergeRow1/Merge"));
    SlideToEnd("MergeRow2");
    game.Tap("MergeRow2/Merge");

    game.Tap("HeroInfo/Back");
    EXPECT_FALSE(game.Sees("MergePopup"));
    EXPECT_EQ(game.TextOf("Overview/Rarity3"), "1");

    MenuController::Instance()->OpenWorldScreen();
    game.Restart();
    game.ReachMenu();
    // Read after the restart: the leftover common copy, no copy of rarity 2 and the merged one of
    // rarity 3.
    EXPECT_EQ((std::vector{Ralf().GetOwnedCopies(1), Ralf().GetOwnedCopies(2), Ralf().GetOwnedCopies(3)}),
              (std::vector{1, 0, 1}));
}

TEST_F(HeroPageTest, LeavingThePageClosesTheDetailsAndTheMergePopup) {
    OpenHero("HeroCard#1");
    game.Tap("OpenMerge");
    game.TapWhenReady("ShopButton");
    // The page must really have been left with its details and popup open, or the rest would prove
    // nothing.
    ASSERT_FALSE(HeroScreen::Instance()->IsActive());

    OpenPage();
    EXPECT_TRUE(HasBottomBar());
    game.TapWhenReady("HeroCard#2");
    EXPECT_TRUE(game.Sees("Overview"));
    EXPECT_FALSE(game.Sees("MergePopup"));
}

TEST_F(HeroPageTest, AStartingHeroIsOpenedOnce) {
    *HeroScreenUI::StartingHeroTsv = &HeroRow(HeroID::deidre);
    // The starting hero is set before the page opens, and this opening uses it up: the second one
    // below shows no details.
    OpenPage();
    EXPECT_EQ(game.TextOf("Overview/Name"), HeroManager::Instance()->GetHero(HeroID::deidre)->NameTranslation());
    EXPECT_FALSE(HasBottomBar());
    game.Tap("HeroInfo/Back");
    EXPECT_TRUE(game.Sees("HeroCard"));

    MenuController::Instance()->OpenPvpScreen();
    OpenPage();
    EXPECT_FALSE(game.Sees("Overview"));
}

TEST_F(HeroPageTest, DiceTabsListWhatTheHeroCanCarryTheMostDevelopedFirst) {
    auto powerDice = DieManager::Instance()->DieList();
    std::erase_if(powerDice, [](const Ref<Die>& die) { return die->DieType() != DieType::Type_1; });
    // The last die in the list is the one developed, so it can come first on the tab only if the
    // dice are sorted.
    const Ref<Die> favourite = powerDice.back();
    DieManager::Instance()->UnlockDie(favourite->DieID());
    // One shard more than the next tier requires, so the unlocking that follows can be paid.
    favourite->CreditShards(favourite->NextTierRequiredShards() + 1);
    favourite->UnlockNextTier();

    OpenHero("HeroCard#1");
    EXPECT_FALSE(game.Sees("MindbendingTab"));
    const auto cards = [] { return Page().heroInfoUI->dieGroup->GetAllInChildren<DieView>(); };
    game.Tap("PowerTab");
    // The tab lists all dice of the type, whether or not the player has unlocked them.
    ASSERT_EQ(cards().size(), powerDice.size());
    EXPECT_EQ(cards().front()->AssignedDie(), favourite);

    game.Tap("HeroDieTab");
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(cards().front()->AssignedDie()->DieID(), HeroRow(HeroID::sir_ralf).heroDieID);
    game.Tap("HeroInfo/DieCard");
    game.Wait(0.5);
    EXPECT_TRUE(WindowController::Instance()->CurrentDieInfoUI());
    WindowManager::Instance()->CloseAllWindows();
    game.Wait(0.5);
    // Closing the die's window returns to the hero's details, where the bottom bar has to stay
    // hidden.
    EXPECT_FALSE(HasBottomBar());
}

TEST_F(HeroPageTest, ATutorialCanLockTheCardsBeforeThePageHasStartedAndThenTheButtons) {
    MenuController::Instance()->OpenHeroScreen();
    // Called before any wait, so the page has had no frame to start in. Both calls must still hold
    // once it has.
    Page().LockAllExcept(1);
    Page().ShouldShowTutorialHand(1, true);
    game.Wait(0.2);
    EXPECT_TRUE(game.Sees("HeroCard#1/TutorialHand"));
    game.Tap("HeroCard#2");
    EXPECT_FALSE(game.Sees("Overview"));

    game.Tap("HeroCard#1");
    // The back and merge buttons belong to the details, so they are locked after a card has opened
    // them.
    Page().heroInfoUI->LockBackBtn(true);
    Page().heroInfoUI->LockMergeBtn(true);
    game.Tap("HeroInfo/Back");
    game.Tap("OpenMerge");
    EXPECT_TRUE(game.Sees("Overview"));
    EXPECT_FALSE(game.Sees("MergePopup"));
}

TEST_F(HeroPageTest, EveryHerosTextsFit) {
    OpenPage();
    for (const auto& hero : ContentHeroes::Instance().heroes) {
        // Opened directly rather than by a tap, so locked heroes and cards out of view are covered
        // too. The texts are checked as the details open and again on the story tab.
        Page().OpenInfoUI(hero);
        game.Wait(0.1);
        EXPECT_EQ(game.VisibleFaults(), std::vector<std::string>()) << hero.CharacterID();
        game.Tap("StoryTab");
        EXPECT_EQ(game.VisibleFaults(), std::vector<std::string>()) << hero.CharacterID();
        Page().CloseInfoUI();
    }
}

} // namespace
} // namespace Kestrun
