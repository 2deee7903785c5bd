/*
 * Checks which side effects follow a change to a hero or account record: saves, analytics events,
 * menu notices and flushed preferences. Listeners collect the notices in order, and the counters
 * are cleared after Start() so that only the tested calls are seen.
 */
#include "core/MenuEvents.h"
#include "support/rules/RulesTest.h"

namespace Kestrun {
namespace {

using testing::ElementsAre;
using RecordNoticesTest = RulesTest;

TEST_F(RecordNoticesTest, AHeroTierIsAlwaysSavedButAnnouncedOnlyInTheMenu) {
    Start();
    HeroData& hero = GameData::GetHeroData(HeroID::jarvo);
    std::vector<int> announced;
    hero.OnUnlockedTierChanged.AddListener([&](int tier) { announced.push_back(tier); });
    TakeEvents();
    saveCount = 0;

    hero.Unlock();
    // The second call must stay silent, which is why a single unlock_hero event is expected.
    hero.Unlock();
    hero.UnlockTier(2);
    EXPECT_THAT(TakeEventNames(), ElementsAre("unlock_hero"));

    *MenuEvents::MenuOwner = Managers().Add<Component>();
    hero.UnlockTier(3);
    EXPECT_THAT(TakeEventNames(), ElementsAre("upgrade_hero", "all_steps"));
    EXPECT_THAT(announced, ElementsAre(3));
    EXPECT_EQ(saveCount, 2);
}

TEST_F(RecordNoticesTest, NewCopiesRefreshTheHeroIndicatorsOnceTheManagersAreReady) {
    std::vector<std::string> notices;
    MenuEvents::OnMenuSetScreenButtonIndicator.Get().AddListener([&](MenuScreenType) { notices.emplace_back("show"); });
    MenuEvents::OnMenuDisableScreenButtonIndicator.Get().AddListener(
        [&](MenuScreenType) { notices.emplace_back("hide"); });
    MenuEvents::OnNewHeroCardChanged.Get().AddListener(
        [&](HeroID hero, bool canMerge) { notices.push_back(fmt::format("{} {}", hero, canMerge)); });
    // Listeners are added before the start, so a notice raised while the managers are still
    // loading would be caught.
    Start();
    EXPECT_THAT(notices, ElementsAre());

    GameData::GetHeroData(HeroID::sir_ralf).RemoveHero(1, 1);
    HeroData& hero = GameData::GetHeroData(HeroID::jarvo);
    hero.Unlock();
    hero.SetTier(3);
    // Four tier 1 copies cannot be merged yet; the fifth, added next, turns the notice to true.
    hero.AddHero(1, 4);
    hero.AddHero(1, 1);
    EXPECT_THAT(notices, ElementsAre("hide", "jarvo false", "show", "jarvo true"));
}

TEST_F(RecordNoticesTest, UnlimitedEnergyIsFlushedAndReported) {
    Start();
    TakeEvents();
    GameData::AccountData().ActivateNoEnergy();

    EXPECT_EQ(Prefs().GetInt("local_noEnergyActive"), 1);
    EXPECT_THAT(TakeEventNames(), ElementsAre("stamina_permanent"));

    GameData::AccountData().SetNoEnergyActive(false);
    // Switching it off must be flushed as well, so nothing may be left waiting in the preferences.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

} // namespace
} // namespace Kestrun
