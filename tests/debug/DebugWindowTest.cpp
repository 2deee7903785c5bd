/*
 * Taps through the debug window's categories and checks the game state behind the buttons. The
 * fixture opens the window and counts the saves made from then on, which separates actions that
 * save from those that do not. Many buttons share a label, so TapInDebugWindow can take a heading
 * to tell them apart, while Cell finds what was drawn by its text. The last two tests do without
 * the fixture, one for the start-up scene and one for the layout arithmetic.
 */
#include "debug/window/DebugWindow.h"

#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/save/GameData.h"
#include "debug/DebugManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/widgets/controls/TextField.h"
#include "playtest/driver/Driver.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/SpecialOffersManager.h"
#include "support/rules/Balances.h"

#include <gmock/gmock.h>

#include <limits>

namespace Kestrun::Debugs {
namespace {

using namespace Shop::SpecialOffers;

constexpr int Most = std::numeric_limits<int>::max();
constexpr Color Green{0.f, 1.f, 0.f, 1.f};

class DebugWindowTest : public testing::Test {
protected:
    DebugWindowTest() {
        game.SwitchOnDebugTools();
        game.OpenDebugWindow();
        // Subscribed after the window is open, so earlier saves are not counted.
        subscriptions += GameData::OnLocalSaveFinished.Subscribe([this] { ++saves; });
    }

    // Gives the first cell with this exact text. Throwing on a miss lets a test use the call
    // itself to check that a text is shown.
    Gui::Placed Cell(std::string_view text) const {
        for (const Gui::Placed& cell : game.Get("Categories").Get<DebugWindow>()->Cells()) {
            if (cell.text == text)
                return cell;
        }
        throw std::runtime_error(fmt::format("No cell says \"{}\".", text));
    }

    Playtest::Driver game;
    // Declared after the game, so the subscriptions end before the game is taken down.
    Subscriptions subscriptions;
    int saves = 0;
};

TEST_F(DebugWindowTest, CurrencyButtonsChangeOneBalanceOnceAndSave) {
    const int soft = Balance(CurrencyType::Soft);
    const std::pair<const char*, int> steps[] = {{"Reset", 0}, {"Double", 0}, {"+1", 1},
                                                 {"+10", 11},  {"+100", 111}, {"Double", 222}};
    for (const auto& [button, expected] : steps) {
        saves = 0;
        // The heading contains the balance itself, so it has to be put together anew for each tap:
        // "Hard 11" before +100, "Hard 111" before the last Double.
        game.TapInDebugWindow(button, fmt::format("Hard {}", Balance(CurrencyType::Hard)));
        EXPECT_EQ(Balance(CurrencyType::Hard), expected) << button;
        EXPECT_GT(saves, 0) << button;
    }
    EXPECT_EQ(Balance(CurrencyType::Soft), soft);

    // Doubling this would pass the largest int, so the balance has to stop there instead of
    // wrapping round.
    GameData::AccountData().GetCurrencyData(CurrencyType::Soft)->SetBalance(Most - 5);
    game.TapInDebugWindow("Double");
    EXPECT_EQ(Balance(CurrencyType::Soft), Most);
}

TEST_F(DebugWindowTest, ATapWithinOneFrameCountsButADragDoesNot) {
    const int soft = Balance(CurrencyType::Soft);
    const Vec2 button = Cell("+100").rect.Centre();
    // The drag crosses the button from 30 units on one side to 30 on the other and must not count
    // as a tap.
    game.Drag(button - Vec2(0, 30), button + Vec2(0, 30));
    game.Wait(0.1);
    EXPECT_EQ(Balance(CurrencyType::Soft), soft);

    // Press and release are both queued before the next frame, so code that merely compared the
    // touch state between frames would miss the tap.
    Input::Post(TouchInput{TouchPhase::Down, button});
    Input::Post(TouchInput{TouchPhase::Up, button});
    game.Wait(0.1);
    EXPECT_EQ(Balance(CurrencyType::Soft), soft + 100);
}

TEST_F(DebugWindowTest, DiceButtonsReachAllDiceOrOne) {
    const auto& dice = DieManager::Instance()->DieList();
    Die& first = *dice.at(0);
    Die& third = *dice.at(2);
    game.TapInDebugWindow("Dice");
    // Remembered before any scrolling, as the place "All" takes when the list is at its top.
    const Rect top = Cell("All").rect;
    game.TapInDebugWindow("Reset", "Shards");
    game.TapInDebugWindow("+1000", "Shards");
    game.TapInDebugWindow("+100", "Exp");
    EXPECT_TRUE(std::ranges::all_of(dice, [](auto& die) { return die->ShardsBalance() == 1000; }));
    EXPECT_EQ(dice.back()->ExpBalance(), 100);

    // The id and name in the heading pick out one die among many with the same buttons.
    const std::string heading = fmt::format("Die {} - {}", third.DieID(), third.Name());
    game.TapInDebugWindow("x10", heading);
    EXPECT_EQ(third.ShardsBalance(), 10'000);
    // Half the largest int on top of 10'000 makes ten times the amount too large, so the result is
    // held at the limit.
    third.CreditShards(Most / 2);
    game.TapInDebugWindow("x10", heading);
    EXPECT_EQ(third.ShardsBalance(), Most);
    // Changes to dice leave the document unsaved, unlike the currency buttons.
    EXPECT_EQ(saves, 0);

    game.TapInDebugWindow("Max available tiers", heading);
    game.TapInDebugWindow("Max available sides", heading);
    EXPECT_TRUE(third.IsMaxTier());
    EXPECT_FALSE(third.HasLockedSide(third.MaxTier()));
    EXPECT_FALSE(first.IsMaxTier());

    // The taps further down have scrolled the list. Choosing the category again brings it back to
    // the top.
    EXPECT_NE(Cell("All").rect, top);
    game.TapInDebugWindow("Dice");
    game.Wait(0.1);
    EXPECT_EQ(Cell("All").rect, top);
    game.Wheel(top.Centre(), -1.f);
    game.Wait(0.1);
    EXPECT_GT(Cell("All").rect.min.y, top.min.y);
}

TEST_F(DebugWindowTest, EnergyButtons) {
    game.TapInDebugWindow("Energy");
    game.TapInDebugWindow("Reset Energy");
    // Cell throws when the text is not drawn, so this checks the label as well as the value.
    EXPECT_NO_THROW(Cell(fmt::format("0 / {}", EnergyManager::EnergyMax())));
    game.TapInDebugWindow("Full Energy");
    EXPECT_EQ(EnergyManager::Energy(), EnergyManager::EnergyMax());
    EnergyManager::EnergyData().claimAdCount = 2;
    game.TapInDebugWindow("Reset Cooldowns");
    EXPECT_EQ(EnergyManager::EnergyData().claimAdCount, 0);
}

TEST_F(DebugWindowTest, ShopButtonsMoveTheDayAndTheOffers) {
    const Weekday today = SpecialOfferPerDay::DebugTime().DayOfWeek();
    game.TapInDebugWindow("Shop");
    game.TapInDebugWindow("Wednesday");
    EXPECT_EQ(Cell("Wednesday").tint, Green);
    game.TapInDebugWindow("12s left");
    // The button leaves twelve seconds of the debug day, so thirteen seconds later Wednesday has
    // given way to Thursday.
    game.Wait(13);
    EXPECT_EQ(Cell("Thursday").tint, Green);
    EXPECT_NE(Cell("Wednesday").tint, Green);
    game.TapInDebugWindow("Reset");
    EXPECT_EQ(SpecialOfferPerDay::DebugTime().DayOfWeek(), today);

    const auto& offers = *SpecialOffersManager::Instance();
    game.TapInDebugWindow("Unlock all special offers");
    // Taken while the offer is displayed. The reference still serves after the list has been
    // emptied.
    const Ref<SpecialOffer> offer = offers.DisplayedSpecialOffers().at(0);
    game.TapInDebugWindow("Lock all special offers");
    EXPECT_TRUE(offers.DisplayedSpecialOffers().empty());
    game.TapInDebugWindow("Unlock", offer->Id());
    EXPECT_EQ(Cell(offer->Id()).tint, Green);
    game.TapInDebugWindow("Lock", offer->Id());
    EXPECT_FALSE(offer->Displayed());
    game.TapInDebugWindow("Unlock", offer->Id());
    game.TapInDebugWindow("12s left", offer->Id());
    EXPECT_TRUE(offer->Displayed());
    // The offer is still displayed right after the tap and goes when its twelve seconds have run
    // out.
    game.Wait(13);
    EXPECT_FALSE(offer->Displayed());
}

TEST_F(DebugWindowTest, TheCurrencyFormAnnouncesButDoesNotSave) {
    int notices = 0;
    subscriptions += ShopManager::OnCurrencyBalanceChanged.Subscribe([&](CurrencyType, int) { ++notices; });
    game.Tap("CurrencyForm/Add");
    EXPECT_EQ(notices, 0) << "None is selected";
    game.Tap("CurrencyForm/Currency");
    game.TapWhenReady("Hard");

    // Each row starts from the balance the one before left, so their order matters. Adding -3
    // keeps 5 but still announces, whereas "12abc" and 2147483648, one more than an int holds, are
    // ignored without a notice. Adding the largest int to 5 stops at the limit.
    const std::tuple<const char*, const char*, int, int> steps[] = {
        {"Set", "-7", -7, 1}, {"Add", "12", 5, 1},         {"Add", "-3", 5, 1},           {"Add", "12abc", 5, 0},
        {"Set", "", 5, 0},    {"Set", "2147483648", 5, 0}, {"Add", "2147483647", Most, 1}};
    for (const auto& [button, text, balance, expectedNotices] : steps) {
        notices = 0;
        game.Get("CurrencyForm/Amount").Get<TextField>()->SetValue(text);
        game.Tap(fmt::format("CurrencyForm/{}", button));
        EXPECT_EQ(Balance(CurrencyType::Hard), balance) << text;
        EXPECT_EQ(notices, expectedNotices) << text;
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(DebugWindowTest, ItIsDrawnWhereItTakesTouchesWhateverTheSwitchSays) {
    DebugManager::SetShowDebug(false);
    const auto skin = *game.Get("Categories").Get<DebugWindow>()->skin;
    // A point 20 units in from the button's corner, turned into the other vertical direction and
    // halved for the capture, should show the plain button colour.
    const Vec2 spot = Gui::Flip(Cell("+10").rect.min + Vec2(20.f));
    const Pixel drawn = Service<Display>().Capture().At(Pixels(spot / 2.f));
    EXPECT_EQ(drawn, Pixel::From(skin.button));

    game.Tap("DebugWindow/Close");
    EXPECT_FALSE(game.Sees("DebugWindow"));
    // Dear ImGui writes its settings to this file by default, so its absence shows that this is
    // turned off.
    EXPECT_FALSE(std::filesystem::exists("imgui.ini"));
}

TEST(DebugWindow, DrawsNothingInTheStartUpScene) {
    const Playtest::Driver game({.debugTools = true});
    const Node& window = game.OpenDebugWindow();
    EXPECT_TRUE(window.GetInChildren<DebugWindow>()->Cells().empty());
}

TEST(DebugWindow, ScalesWithTheScreen) {
    DebugWindow window;
    EXPECT_EQ(window.ScaledSkin(1440).scrollbarWidth, 30);
    // The first check ran with no skin set. At a screen size of 1440, a font size of 14 becomes
    // 56, four times as much, and the scrollbar widens from 30 to 60.
    window.skin = GuiSkin{.fontFile = {}, .fontSize = 14};
    EXPECT_EQ(window.ScaledSkin(1440).fontSize, 56);
    EXPECT_EQ(window.ScaledSkin(1440).scrollbarWidth, 60);
    EXPECT_EQ(DebugWindow::Divide(600, 30).categoryListWidth, 100);
    // Of 600 units the category list takes 100 and the content 440. The 60 left over are twice the
    // scrollbar width of 30.
    EXPECT_EQ(DebugWindow::Divide(600, 30).contentWidth, 440);
}

} // namespace
} // namespace Kestrun::Debugs
