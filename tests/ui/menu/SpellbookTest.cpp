/*
 * Buys spell charges through the spellbook window and compares the charges and balances with the
 * prices that SpellManager gives. Each test sets the balance to an exact amount first, so that the
 * purchase uses it up or a button goes dead at a known point. The helpers sort spells by
 * IsPremium, which is what rare means here, and read the charges anew at each call.
 */
#include "MenuFixture.h"
#include "content/ContentConstants.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/controls/Button.h"

#include <algorithm>

namespace Kestrun {
namespace {

using testing::HasSubstr;

class SpellbookTest : public MenuFixture {
protected:
    SpellbookTest() { game.ReachMenu(); }

    static std::vector<Ref<Spell>> SpellsOfKind(bool rare) {
        // This is a copy, so erasing from it leaves the manager's own list whole.
        auto spells = SpellManager::Instance()->SpellList();
        std::erase_if(spells, [rare](const auto& spell) { return spell->IsPremium() != rare; });
        return spells;
    }

    static int RareCharges() {
        int total = 0;
        for (const auto& spell : SpellsOfKind(true))
            total += spell->Charges();
        return total;
    }

    static int FewestCommonCharges() {
        // The smallest count rises only when every common spell has gained a charge, so one number
        // checks a whole refill. The list must not be empty, as std::ranges::min needs at least
        // one element.
        return std::ranges::min(SpellsOfKind(false), {}, [](const auto& spell) { return spell->Charges(); })->Charges();
    }

    bool CanPress(const char* name) const { return game.Get(name).Get<Button>()->IsUsable(); }
};

TEST_F(SpellbookTest, TheDaysFirstRefillIsFreeAndLaterOnesCostUntilEverySpellIsFull) {
    const int price = SpellManager::Instance()->AllCommonSpellsSoftCost();
    const int cap = ContentConstants::Instance().spellsCommonCap;
    SetBalance(CurrencyType::Soft, 0);
    TapAll({"SpellbookButton"});
    EXPECT_EQ(game.TextOf("Refill"), "Watch ad");
    // An ad that is skipped gives nothing and leaves the free refill to be taken.
    TapAll({"Refill", "SimulatedAd/Skip"});
    EXPECT_EQ(FewestCommonCharges(), 0);
    TapAll({"Refill", "SimulatedAd/Finish"});
    EXPECT_EQ(FewestCommonCharges(), 1);

    // One coin short of the price, so the button is dead for want of money.
    SetBalance(CurrencyType::Soft, price - 1);
    EXPECT_FALSE(CanPress("Refill"));
    EXPECT_THAT(game.TextOf("RefillStrip/Timer"), testing::MatchesRegex("Free in: ..:..:.."));

    // One price more than is needed. With a cap of 3, the refills to 2 and 3 charges cost two of
    // the three prices, and the button then goes dead because the spells are full, with money
    // still there.
    SetBalance(CurrencyType::Soft, price * cap);
    for (int charges = 2; charges <= cap; ++charges) {
        TapAll({"Refill"});
        EXPECT_EQ(FewestCommonCharges(), charges);
    }
    EXPECT_EQ(Balance(CurrencyType::Soft), price);
    EXPECT_FALSE(CanPress("Refill"));
}

TEST_F(SpellbookTest, ARareSpellIsBoughtOnlyAfterAConfirmation) {
    const Spell& spell = *SpellsOfKind(true).front();
    const int before = spell.Charges();
    // Enough for exactly one charge, so the balance ends at 0 and Buy goes dead.
    SetBalance(CurrencyType::Hard, spell.HardCost());
    TapAll({"SpellbookButton", "RareSpell#1/Card"});
    EXPECT_THAT(game.TextOf("GlossaryInfoPopup"), HasSubstr(spell.Name()));

    TapAll({"GlossaryInfoPopup/Close", "RareSpell#1/Buy", "Cancel"});
    EXPECT_EQ(spell.Charges(), before);
    TapAll({"RareSpell#1/Buy", "Confirm"});
    EXPECT_EQ(spell.Charges(), before + 1);
    EXPECT_EQ(Balance(CurrencyType::Hard), 0);
    EXPECT_FALSE(CanPress("RareSpell#1/Buy"));
}

TEST_F(SpellbookTest, TheRandomEntrySellsOneRareCharge) {
    // Which spell the random entry picks is not known, so the charges of all rare spells are added
    // up.
    const int before = RareCharges();
    SetBalance(CurrencyType::Soft, SpellManager::Instance()->RandomRareSpellSoftCost());
    TapAll({"SpellbookButton", "RandomSpell/Buy"});
    // The note of the gain shows at once and is gone a second later.
    EXPECT_THAT(game.TextOf("SpellbookWindow"), HasSubstr(" +1 |"));
    game.Wait(1);
    EXPECT_THAT(game.TextOf("SpellbookWindow"), testing::Not(HasSubstr(" +1 |")));
    EXPECT_EQ(RareCharges(), before + 1);
    EXPECT_EQ(Balance(CurrencyType::Soft), 0);
    EXPECT_FALSE(CanPress("RandomSpell/Buy"));
}

} // namespace
} // namespace Kestrun
