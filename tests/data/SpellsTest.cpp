/*
 * Checks the rules for spell charges: the cap, using a charge with its notice and statistics, when
 * the book counts as full, and the description text. Each test starts the game and works on the
 * spells it finds there.
 */
#include "data/save/PlayerSettings.h"
#include "support/rules/FixtureTexts.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using testing::ElementsAre;

namespace {

using SpellsTest = RulesTest;

TEST_F(SpellsTest, OnlyCommonSpellsAreCapped) {
    Start();
    struct Case {
        SpellID id;
        int held;
        int added;
        int expected;
    };
    // Heal is capped at 3: 2 + 5 gives 3, and 6 + 1 comes down to 3, but adding 0 leaves 6 alone.
    // Blessing has no such cap.
    const Case cases[] = {
        {SpellID::Heal, 2, 5, 3}, {SpellID::Heal, 6, 1, 3}, {SpellID::Heal, 6, 0, 6}, {SpellID::Blessing, 2, 5, 7}};
    for (const auto& [id, held, added, expected] : cases) {
        // Writing the quantity directly gets round the cap, so a held 6 is possible.
        GameData::AccountData().SpellsData().SetSpellQuantity(id, held);
        Spells().AddSpellCharges(static_cast<int>(id), added);
        EXPECT_EQ(Spells().GetSpell(id)->Charges(), expected) << held << " + " << added;
    }
}

TEST_F(SpellsTest, ALastChargeIsUsedAndReportedOnce) {
    Start();
    Spell& heal = *Spells().GetSpell(SpellID::Heal);
    std::vector<int> announced;
    const auto listener = heal.OnChargesChanged.Subscribe([&] { announced.push_back(heal.Charges()); });

    EXPECT_TRUE(heal.TryToUseCharge());
    EXPECT_FALSE(heal.TryToUseCharge());
    EXPECT_THAT(announced, ElementsAre(0));
    EXPECT_EQ(PlayerSettings::StatisticsSpellsUsed(), 1);
    EXPECT_THAT(TakeEventNames(), ElementsAre("spell_Heal_used"));
}

TEST_F(SpellsTest, TheBookIsFullWithoutPremiumSpellsOrClockwork) {
    Start();
    EXPECT_FALSE(Spells().GetSpell(SpellID::Clockwork));
    for (const Ref<Spell>& spell : Spells().SpellList()) {
        // Checked before each fill, so one unfilled common spell is enough to make the answer
        // false.
        EXPECT_FALSE(Spells().IsEveryCommonSpellFull());
        if (!spell->IsPremium())
            spell->AddCharges(3);
    }
    EXPECT_TRUE(Spells().IsEveryCommonSpellFull());
}

TEST_F(SpellsTest, AnEffectWithoutAStrengthIsDescribedByItsDuration) {
    FixtureTexts::Install({{"spell_desc", "for {0}"}});
    content.Spell(SpellID::Mark).value = -1;
    Start();
    EXPECT_EQ(Spells().GetSpell(SpellID::Mark)->Description(), "for 2");
    EXPECT_EQ(Spells().GetSpell(SpellID::Pressure)->Description(), "for 30");
}

} // namespace
