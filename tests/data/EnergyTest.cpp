/*
 * Tests how energy is produced over time, spent on levels and refilled by the player. The fixture
 * switches energy on before the game starts, sets the balance directly and moves time forward,
 * calling production itself so that results do not depend on when a tick falls. Whole points go
 * into the balance and the remainder is kept as a fraction.
 */
#include "data/clock/ServerTime.h"
#include "data/energy/EnergyManager.h"
#include "support/rules/RulesTest.h"

using namespace Kestrun;
using testing::ElementsAre;

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

/// A point comes every ten minutes, up to 30.
class EnergyTest : public RulesTest {
protected:
    EnergyTest() { SetRemote(RemoteConfig::EnergyOnKey, "1"); }

    void StartWith(int energy, double partial = 0) {
        Start();
        // A new save fills up on its first production. Running that now keeps it from overwriting
        // the values set below.
        Pass(0);
        Data().energy = energy;
        Data().partial = partial;
    }
    void Pass(double seconds) {
        App().Step(seconds);
        EnergyManager::Instance()->Produce();
    }
    static EnergyData& Data() { return EnergyManager::EnergyData(); }
};

TEST_F(EnergyTest, ANewSaveFillsUpOnTheFirstTick) {
    Start();
    int changes = 0;
    const auto listener = EnergyManager::EnergyChangedEvent.Subscribe([&] { ++changes; });
    App().RunFor(2.5);

    EXPECT_EQ(changes, 2);
    EXPECT_EQ(EnergyManager::Energy(), 30);
    // At the maximum there is no next point to wait for, so the time left is zero.
    EXPECT_EQ(EnergyManager::TimeTillChange(), TimeSpan());
}

TEST_F(EnergyTest, FractionsCarryOverAndAccrueWhileTheGameIsClosed) {
    StartWith(10, 0.5);
    // Twelve minutes add 1.2 to the 0.5, which gives one point and 0.7 left over. The missing 0.3
    // takes 3 minutes, and the other 18 points up to 30 take 180 more.
    Pass(12 * Minute);
    EXPECT_EQ(EnergyManager::Energy(), 11);
    EXPECT_NEAR(EnergyManager::TimeTillChange().TotalSeconds(), 3 * Minute, 0.01);
    EXPECT_NEAR(EnergyManager::TimeTillMax().TotalSeconds(), 183 * Minute, 0.01);

    GameData::Save();
    // An hour adds 6 to the saved 0.7. That makes 6 whole points, so 11 becomes 17 on the first
    // production after the restart.
    clock->Advance(Hour);
    Restart();
    Pass(0);
    EXPECT_EQ(EnergyManager::Energy(), 17);
}

TEST_F(EnergyTest, ProductionNeverTakesEnergyAway) {
    StartWith(35, 0.5);
    // A balance above the maximum is left alone, but the fraction is dropped.
    Pass(Hour);
    EXPECT_EQ(EnergyManager::Energy(), 35);
    EXPECT_EQ(Data().partial, 0);

    Data().energy = 10;
    // With the last production an hour in the future, the six points too many become a negative
    // fraction. They are worked off later and not taken from the balance.
    Data().lastProduction.SetDateTime(ServerTime::UtcNow().AddHours(1));
    Pass(0);
    EXPECT_EQ(EnergyManager::Energy(), 10);
    EXPECT_NEAR(Data().partial, -6, 0.001);
}

TEST_F(EnergyTest, DecadesAtAFastRateDoNotOverflow) {
    // A new save at this rate earns a huge number of points at once, which must be limited to 30
    // without wrapping around.
    SetRemote(RemoteConfig::EnergyRegenKey, "0.001");
    Start();
    Pass(0);
    EXPECT_EQ(EnergyManager::Energy(), 30);
}

TEST_F(EnergyTest, LevelsAreFreeWhenEnergyIsSwitchedOff) {
    SetRemote(RemoteConfig::EnergyOnKey, "0");
    StartWith(0);
    EXPECT_TRUE(EnergyManager::CanAffordLevel(content.Level(0, 1)));
    EnergyManager::PayForLevel(content.Level(0, 1));
    EXPECT_EQ(EnergyManager::Energy(), 0);
}

TEST_F(EnergyTest, UnlimitedEnergyPaysNothingAndStaysFull) {
    StartWith(0);
    GameData::AccountData().ActivateNoEnergy();
    EXPECT_TRUE(EnergyManager::CanAffordLevel(content.Level(0, 1)));
    // Production fills the balance from 0 to 30, and paying for a level then takes nothing.
    Pass(0);
    EnergyManager::PayForLevel(content.Level(0, 1));
    EXPECT_EQ(EnergyManager::Energy(), 30);
}

TEST_F(EnergyTest, RefillsStartCooldownsAndTheirCountsLastUntilSixInTheMorning) {
    clock->SetUtcNow({2027, 3, 10, 4});
    StartWith(30);
    EnergyManager::BuyEnergyFree();
    EnergyManager::RewardEnergyAd();
    EnergyManager::BuyEnergyHard();
    // Refills add up past the maximum of 30.
    EXPECT_EQ(EnergyManager::Energy(), 30 + 5 + 10 + 20);
    EXPECT_NEAR(Data().claimFree.GetTimeLeft().TotalSeconds(), Hour, 0.01);
    EXPECT_NEAR(Data().claimAd.GetTimeLeft().TotalSeconds(), 5 * Minute, 0.01);
    EXPECT_THAT(TakeEventNames(), ElementsAre("stamina_regen_free", "stamina_regen_ad", "stamina_regen_hard"));

    // The clock goes from 4:00 to 5:59, when both counts still stand, and then to 6:01, past the
    // reset.
    Pass(119 * Minute);
    EXPECT_EQ(Data().claimAdCount + Data().claimHardCount, 2);
    Pass(2 * Minute);
    EXPECT_EQ(Data().claimAdCount + Data().claimHardCount, 0);
    EXPECT_EQ(Data().claimReset.GetEndTime(), DateTime(2027, 3, 11, 6));
    // Asked at exactly six, the next reset is a day later and not the same moment.
    EXPECT_EQ(EnergyManager::NextResetTime({2027, 3, 11, 6}), DateTime(2027, 3, 12, 6));
}

TEST_F(EnergyTest, EnergyThatWasPaidForSurvivesAQuit) {
    StartWith(3);
    EnergyManager::BuyEnergyHard();

    // No save is requested here, so the purchase must have stored both the price and the 20
    // energy.
    Restart();
    EXPECT_EQ(Shop().GetBalance(CurrencyType::Hard), 6);
    EXPECT_EQ(EnergyManager::Energy(), 23);
}

} // namespace
