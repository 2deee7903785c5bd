/*
 * Draws the pages of the debug window and defines what their buttons do. A page keeps no state of
 * its own: it reads the current values, lays out boxes and rows, and gives each button an action
 * that holds what it needs by value. The die page is built from small makers of buttons, which
 * take a list of dice, so that they serve one die as well as all of them.
 */
#include "debug/window/DebugCategories.h"

#include "data/CurrencySource.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/records/SaturatingAdd.h"
#include "debug/gui/Gui.h"
#include "shop/ShopManager.h"
#include "shop/offers/SpecialOfferPerDay.h"
#include "shop/offers/SpecialOffersManager.h"

#include <array>

namespace Kestrun::Debugs {
namespace {

using Shop::SpecialOffers::SpecialOffer;
using Shop::SpecialOffers::SpecialOfferPerDay;
using Shop::SpecialOffers::SpecialOffersManager;

constexpr float SmallSpace = 5.f;
constexpr float CurrencySpace = 10.f;
constexpr float DieSpace = 20.f;
constexpr float OfferButtonWidth = 100.f;
// 0.2 minutes of 60 seconds are 12 seconds, as the buttons say.
constexpr float TwelveSecondsInMinutes = 0.2f;

Color GreenIf(bool marked) {
    return marked ? Color{0.f, 1.f, 0.f, 1.f} : Color::White();
}

void CurrencySection(Gui& gui, CurrencyType type) {
    const int balance = ShopManager::Instance()->GetBalance(type);
    // Makes the action for one amount. The action holds copies, because it is used after this call
    // has ended.
    const auto credit = [type](int amount) {
        return [type, amount] { ShopManager::Instance()->CreditBalance(type, amount, CurrencySource::Generated); };
    };
    gui.Box(fmt::format("{} {}", type, balance));
    // Reset spends the balance read above and Double credits it once more: at 250, they ask for a
    // purchase or a credit of 250.
    gui.Row({{"Reset", [type, balance] { ShopManager::Instance()->TryToPurchase(type, balance); }},
             {"+1", credit(1)},
             {"+10", credit(10)},
             {"+100", credit(100)},
             {"Double", credit(balance)}});
}

void DrawCurrency(Gui& gui) {
    CurrencySection(gui, CurrencyType::Soft);
    gui.Space(CurrencySpace);
    CurrencySection(gui, CurrencyType::Hard);
    gui.Space(CurrencySpace);
    CurrencySection(gui, CurrencyType::Key);
}

/// One of a die's two balances. Meant: changing them does not save.
struct DiePurse {
    const char* name;
    int (Die::*balance)() const;
    void (Die::*credit)(int);
    void (Die::*debit)(int);
};

// The member pointers let the same buttons work on either balance. Another balance of this kind
// needs only a further entry here.
constexpr std::array DiePurses{DiePurse{"Shards", &Die::ShardsBalance, &Die::CreditShards, &Die::DebitShards},
                               DiePurse{"Exp", &Die::ExpBalance, &Die::CreditExp, &Die::DebitExp}};

using Dice = std::vector<Ref<Die>>;

// The action owns a copy of the list, since the one passed in may be a local of the caller, as in
// DieSection.
Gui::Action ForEach(const Dice& dice, std::function<void(Die&)> change) {
    return [dice, change = std::move(change)] {
        for (const Ref<Die>& die : dice)
            change(*die);
    };
}

// The balance is read per die when the button is pressed, so dice with 5 and 70 are debited 5 and
// 70.
Gui::Cell ResetButton(const Dice& dice, DiePurse purse) {
    return {"Reset", ForEach(dice, [purse](Die& die) { (die.*purse.debit)((die.*purse.balance)()); })};
}

Gui::Cell CreditButton(const Dice& dice, DiePurse purse, int amount) {
    return {fmt::format("+{}", amount), ForEach(dice, [purse, amount](Die& die) { (die.*purse.credit)(amount); })};
}

// Credits nine times the balance on top of it: 30 gets 270 more and ends at 300. The product is
// made in 64 bits, since nine times 300000000 is 2700000000, more than an int holds.
Gui::Cell TenfoldButton(const Dice& dice, DiePurse purse) {
    return {"x10", ForEach(dice, [purse](Die& die) {
                (die.*purse.credit)(SaturatingAdd(0, std::int64_t{9} * (die.*purse.balance)()));
            })};
}

void UnlockButtons(Gui& gui, const Dice& dice) {
    // A pointer to a member function fits here, because std::function calls it on the die it is
    // given.
    gui.Button("Max available tiers", ForEach(dice, &Die::DebugUnlockAvailableTiers));
    gui.Button("Max available sides", ForEach(dice, &Die::DebugUnlockAvailableSides));
}

void AllDiceSection(Gui& gui, const Dice& dice) {
    gui.Box("All");
    UnlockButtons(gui, dice);
    for (const DiePurse& purse : DiePurses) {
        gui.Space(SmallSpace);
        gui.Box(purse.name);
        // The titles show no balance here, as each die has its own.
        gui.Row({ResetButton(dice, purse), CreditButton(dice, purse, 1), CreditButton(dice, purse, 100),
                 CreditButton(dice, purse, 1000)});
    }
    gui.Space(DieSpace);
}

void DieSection(Gui& gui, Die& die) {
    // A list of one die, so that the makers above can be used unchanged.
    const Dice alone{die};
    gui.Box(fmt::format("Die {} - {}", die.DieID(), die.Name()));
    UnlockButtons(gui, alone);
    for (const DiePurse& purse : DiePurses) {
        gui.Space(SmallSpace);
        gui.Box(fmt::format("{} {}", purse.name, (die.*purse.balance)()));
        gui.Row({ResetButton(alone, purse), CreditButton(alone, purse, 1), CreditButton(alone, purse, 100),
                 TenfoldButton(alone, purse)});
    }
    gui.Space(DieSpace);
}

void DrawDice(Gui& gui) {
    const Dice& dice = DieManager::Instance()->DieList();
    AllDiceSection(gui, dice);
    for (const Ref<Die>& die : dice)
        DieSection(gui, *die);
}

void DrawEnergy(Gui& gui) {
    gui.Box(fmt::format("{} / {}", EnergyManager::Energy(), EnergyManager::EnergyMax()));
    gui.Button("Full Energy", EnergyManager::DebugMaxEnergy);
    gui.Button("Reset Energy", EnergyManager::DebugResetEnergy);
    gui.Button("Reset Cooldowns", EnergyManager::DebugResetCooldowns);
}

SpecialOffersManager& Offers() {
    return *SpecialOffersManager::Instance();
}

void DaySection(Gui& gui) {
    // Read once for the whole section, so no two weekdays are marked at the same time.
    const Weekday today = SpecialOfferPerDay::DebugTime().DayOfWeek();
    const auto day = [today](const char* name, Weekday weekday) {
        return Gui::Cell{name, [weekday] { Offers().DebugChangeDay(weekday); }, GreenIf(weekday == today)};
    };
    using enum Weekday;
    gui.Box("Special offers per Day");
    gui.Row({day("Sunday", Sunday), day("Monday", Monday), day("Tuesday", Tuesday)});
    gui.Row({day("Wednesday", Wednesday), day("Thursday", Thursday), day("Friday", Friday)});
    gui.Row({day("Saturday", Saturday)});
    gui.Row({{"12s left", [] { Offers().DebugTimeToLeftForDay(TwelveSecondsInMinutes); }},
             {"Reset", [] { Offers().DebugResetForDay(); }}});
}

void OfferRow(Gui& gui, const Ref<SpecialOffer>& offer) {
    const auto button = [](const char* text, Gui::Action onPress) {
        return Gui::Cell{.text = text, .onPress = std::move(onPress), .width = OfferButtonWidth};
    };
    // The first cell is a label without an action, green while the offer is displayed. The three
    // buttons hold their own reference to the offer.
    gui.Row({{.text = offer->Id(), .tint = GreenIf(offer->Displayed())},
             button("Unlock", [offer] { Offers().DebugUnlockOffer(*offer); }),
             button("Lock", [offer] { Offers().DebugLockOffer(*offer); }),
             button("12s left", [offer] { Offers().DebugTimeToLeftForSpecialOffer(*offer, TwelveSecondsInMinutes); })});
}

void DrawShop(Gui& gui) {
    DaySection(gui);
    gui.Box("Special offers");
    gui.Button("Lock all special offers", [] { Offers().DebugLockAllOffers(); });
    gui.Button("Unlock all special offers", [] { Offers().DebugUnlockAllOffers(); });
    for (const Ref<SpecialOffer>& offer : Offers().AllSpecialOffers())
        OfferRow(gui, offer);
}

// The window selects a page by its index in this array, so the order here is the order of its
// list.
constexpr std::array Categories{DebugCategory{"Currency", DrawCurrency}, DebugCategory{"Dice", DrawDice},
                                DebugCategory{"Energy", DrawEnergy}, DebugCategory{"Shop", DrawShop}};

} // namespace

std::span<const DebugCategory> DebugCategories() {
    // The span points into a constant with static lifetime, so it may be kept.
    return Categories;
}

} // namespace Kestrun::Debugs
