/*
 * Tests heroes from the first copy to merging and buying tiers, along with the figures and texts
 * that depend on the tier. Copies are counted per tier and are separate from the tier a hero has
 * reached, so the tests set the two independently. The last test sends remote edits that mix
 * usable and unusable values.
 */
#include "support/rules/FixtureTexts.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using enum HeroID;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HeroesTest : public RulesTest {
protected:
    // Raises the tier directly, without asking for copies or currency, so a test can reach a tier
    // and keep its balances.
    static Hero& AtTier(HeroID heroID, int tier) {
        Heroes().UnlockHero(heroID);
        Hero& hero = *Heroes().GetHero(heroID);
        hero.Data().UnlockTier(tier);
        return hero;
    }
};

TEST_F(HeroesTest, TheFirstCopyUnlocksAHeroAtTierOne) {
    Start();
    EXPECT_THAT(Heroes().UnlockedHeroes(), IsEmpty());
    std::vector<HeroID> unlocked;
    const auto listener = Heroes().OnHeroUnlocked.Subscribe([&](HeroID id) { unlocked.push_back(id); });

    // Zero copies do not unlock a hero.
    Heroes().CreateHero(jarvo, 1, 0);
    // The copy is of tier 2 and brings three of tier 1, yet the hero unlocks at tier 1. The next
    // call adds a fourth copy of tier 1 without raising the event again.
    Heroes().CreateHero(deidre, 2, 1, {{1, 3}});
    Heroes().CreateHero(deidre, 1, 1);
    Heroes().CreateHero(None, 1, 1);
    EXPECT_THAT(unlocked, ElementsAre(deidre));
    EXPECT_THAT(TakeEventNames(), ElementsAre("unlock_hero"));

    Restart();
    const Hero& hero = *Heroes().GetHero(deidre);
    EXPECT_TRUE(hero.IsUnlocked());
    EXPECT_EQ(hero.Tier(), 1);
    EXPECT_EQ(hero.Data().GetOwnedCopies(1), 4);
    EXPECT_EQ(hero.Data().GetOwnedCopies(2), 1);
    // Health upgrades follow the hero's tier, so owning a copy of tier 2 does not unlock the
    // second one.
    EXPECT_TRUE(hero.IsHealthUpgradeUnlocked(1));
    EXPECT_FALSE(hero.IsHealthUpgradeUnlocked(2));
}

TEST_F(HeroesTest, FiguresSkipTiersThatLeaveThemOutExceptMana) {
    // Tier 3 sets no figures, and its passive of -1 counts as left out, so the passive values come
    // from tier 2. Mana is not looked up in lower tiers and reads 0.
    content.Hero(jarvo).heroTiers[2] = {.tierID = 3, .heroPassive = {-1}};
    Start();
    const Hero& hero = AtTier(jarvo, 3);

    EXPECT_EQ(hero.MaxHealth(), 25);
    EXPECT_EQ(hero.MaxStamina(), 6);
    EXPECT_THAT(hero.PassiveValues(), ElementsAre(2, 20));
    EXPECT_EQ(hero.MaxMana(), 0);
}

TEST_F(HeroesTest, PassivesAreDescribedWithTheirValuesEvenWhileLocked) {
    FixtureTexts::Install({{"two", "{0} and {1}"}, {"passive_desc", "only {0}"}});
    content.Hero(deidre).passiveDescTranslationID = "two";
    Start();

    EXPECT_EQ(AtTier(deidre, 2).GetPassiveDescription(), "2 and 20");
    // A locked hero has no tier of its own yet, but its text is still filled with a value.
    EXPECT_EQ(Heroes().GetHero(hortus)->GetPassiveDescription(), "only 1");
}

TEST_F(HeroesTest, CopiesMergeOnlyOnceNoTierNeedsThem) {
    Start();
    Heroes().CreateHero(jarvo, 1, 5);
    // At tier 2 the copies may still be needed for the next tier, so they cannot merge. At tier 3
    // they can, until one is removed and too few remain.
    AtTier(jarvo, 2);
    EXPECT_FALSE(Heroes().CanMergeOnAnyHero());

    HeroData& data = AtTier(jarvo, 3).Data();
    EXPECT_TRUE(Heroes().CanMergeOnAnyHero());
    data.RemoveHero(1, 1);
    EXPECT_FALSE(Heroes().CanMergeOnAnyHero());

    // Even a hundred copies of tier 3 do not merge.
    data.AddHero(3, 100);
    EXPECT_FALSE(Heroes().CanMergeCopyOnTier(jarvo, 3));
}

TEST_F(HeroesTest, OnlyTheNextTierCanBeBoughtAndItTakesCopiesAndSoftCurrency) {
    Start();
    Heroes().CreateHero(jarvo, 1, 1);
    EXPECT_FALSE(Heroes().CanBuyAnyUpgrade(jarvo));

    Heroes().CreateHero(jarvo, 1, 1);
    // Tier 3 is affordable, but tier 2 has to be bought first.
    EXPECT_TRUE(Heroes().CanAffordTier(jarvo, 3));
    EXPECT_FALSE(Heroes().CanUnlockTier(jarvo, 3));
    // This leaves exactly the soft currency that tier 2 costs. One less and nothing can be bought.
    Shop().DebitBalance(CurrencyType::Soft, 80);
    EXPECT_TRUE(Heroes().CanUnlockTier(jarvo, 2));
    Shop().DebitBalance(CurrencyType::Soft, 1);
    EXPECT_FALSE(Heroes().CanBuyAnyUpgrade(jarvo));

    AtTier(jarvo, 5);
    EXPECT_FALSE(Heroes().CanUnlockTier(jarvo, 6));
}

TEST_F(HeroesTest, SelectedDiceThatNoLongerExistAreSkipped) {
    Start();
    Hero& hero = *Heroes().GetHero(sir_ralf);
    // The unknown die 999 is passed over, and the others keep the order of selection.
    hero.SelectDice({301, 999, 1});
    EXPECT_THAT(hero.GetSelectedDice(), ElementsAre(Dice().GetDie(301), Dice().GetDie(1)));
}

TEST_F(HeroesTest, RemoteTiersEditTheContentAndSurviveBadValues) {
    // Hero 42 and tier 9 are not in the content and are ignored. In tier 2, "5;x" and "x" are not
    // numbers and the key in capitals does not match, so that tier keeps its passives, health and
    // mana.
    SetRemote(RemoteConfig::HeroesTiersKey, R"({"heroes": [{"heroId": 42}, {"heroId": 2, "tiers": [
        {"heroTier": 9, "parameters": [{"key": "hero_health", "value": "1"}]},
        {"heroTier": 1, "parameters": [{"key": "hero_passive", "value": "5;7"}, {"key": "hero_mana", "value": "9"}]},
        {"heroTier": 2, "parameters": [{"key": "hero_passive", "value": "5;x"}, {"key": "hero_health", "value": "x"},
                                       {"key": "HERO_MANA", "value": "9"}]}]}]})");
    Start();
    const Hero& hero = AtTier(jarvo, 1);
    // The edit is written into the content itself, unlike the remote prices of dice.
    EXPECT_THAT(ContentHeroes::Instance().GetHero(jarvo)->GetHeroTier(1)->heroPassive, ElementsAre(5, 7));
    EXPECT_EQ(hero.MaxMana(), 9);

    AtTier(jarvo, 2);
    EXPECT_THAT(hero.PassiveValues(), ElementsAre(2, 20));
    EXPECT_EQ(hero.MaxHealth(), 20);
    EXPECT_EQ(hero.MaxMana(), 2);
}

} // namespace
