/*
 * Plays the game through a Playtest::Driver, tapping controls by name and typing into fields, then
 * compares the state of HeroManager and BattleManager and the text on screen with what the taps
 * should have done. The fixture turns the debug tools on before each test body, as its tests tap
 * debug controls. The last test does without it, editing a hero's parsed die in place to check the
 * text a readout builds.
 */
#include "data/campaign/BattleManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "debug/DebugLayouts.h"
#include "debug/panels/HeroScreenHeroInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Text.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>

namespace Kestrun {
namespace {

class ScreenDebugTest : public testing::Test {
protected:
    ScreenDebugTest() { game.SwitchOnDebugTools(); }

    static int Copies(int hero, int tier) {
        return HeroManager::Instance()->GetHero(hero)->Data().GetOwnedCopies(tier);
    }

    void AddHeroes(const char* hero, const char* amount, const char* tier) const {
        for (const auto& [field, text] : {std::pair("Hero", hero), std::pair("Amount", amount), {"Tier", tier}}) {
            game.Tap(fmt::format("HeroDebug/{}", field));
            // Five backspaces clear what an earlier call left in the field, which is enough for
            // entries of up to five characters.
            game.Type(fmt::format("\b\b\b\b\b{}\n", text));
        }
        game.Tap("HeroDebug/Add");
    }

    Playtest::Driver game;
};

TEST_F(ScreenDebugTest, TheHeroFormGrantsCopies) {
    for (const char* control : {"HeroTab", "HeroDebug/Toggle", "Add heroes"})
        game.TapWhenReady(control);
    const int owned = Copies(1, 1);
    // Empty fields count as hero 1, one copy, tier 1.
    AddHeroes("", "", "");
    EXPECT_EQ(Copies(1, 1), owned + 1);

    const std::string tiles = game.TextOf("HeroList/Cards");
    // Tier 9 is brought down to 5, where the three copies land.
    AddHeroes("2", "3", "9");
    EXPECT_EQ(Copies(2, 5), 3);
    EXPECT_NE(game.TextOf("HeroList/Cards"), tiles);

    int grants = 0;
    const auto token = HeroManager::Instance()->OnHeroesChanged.Subscribe([&] { ++grants; });
    // Unlike a tier that is too high, one below 1 is refused, as are an amount with a trailing
    // letter, a hero that is no number, and hero 99. A refused form must not raise
    // OnHeroesChanged.
    for (const auto& [hero, amount, tier] :
         {std::tuple("3", "1", "0"), {"3", "1", "-1"}, {"3", "2x", "1"}, {"x", "1", "1"}, {"99", "1", "1"}}) {
        AddHeroes(hero, amount, tier);
        EXPECT_EQ(grants, 0) << hero << ' ' << amount << ' ' << tier;
    }
}

TEST_F(ScreenDebugTest, TheLevelButtonCompletesTheWorld) {
    for (const char* control : {"SelectWorld", "LevelDebug/Toggle"})
        game.TapWhenReady(control);
    EXPECT_TRUE(game.Sees("Level2/Lock"));
    game.TapWhenReady("Unlock all levels");
    EXPECT_TRUE(BattleManager::Instance()->IsLevelUnlocked(1, 1));
    EXPECT_EQ(Playtest::Sight::FindActive("Level2/Lock"), nullptr);
}

TEST(HeroReadout, DescribesTheSidesThatExist) {
    const Playtest::Driver game;
    game.ReachMenu();
    Hero& locked = *HeroManager::Instance()->GetHero(HeroID::jarvo);
    auto& sides = const_cast<ContentDice::ParsedHeroDieTier*>(locked.HeroContent().HeroDie()->GetDieTier(0))->dieSides;
    // The first side stays empty and reads "0 |X", the second gets two actions and a target, and
    // the third one action without a target, which reads "Self".
    sides.assign(3, {});
    sides[1].actionFirst = sides[2].actionFirst = {DieActionType::Damage, 4, {}};
    sides[1].actionSecond = {DieActionType::RegenStamina, 2, {}};
    sides[1].sideTarget = TargetType::Single;
    sides[1].sideTargetEntity = TargetEntityType::Enemy;

    auto& readout = Instantiate(BuildHeroReadout, Scenes::TopLevel());
    readout.Init(locked);
    EXPECT_EQ(readout.heroDieText->GetText(), "S-1: 0 |X\n"
                                              "S-2: 4 |Damage 4 | RegenStamina 2 | Enemy / Single\n"
                                              "S-3: 4 |Damage 4 | Self\n");

    HeroManager::Instance()->UnlockHero(HeroID::jarvo);
    readout.Refresh();
    EXPECT_THAT(readout.heroStatsText->GetText(),
                testing::StartsWith(fmt::format("Lvl: 1\nHealth: {}\nPassive: ", locked.MaxHealth())));
    // Only three sides were set above, so a sixth shows that the unlocked hero's text no longer
    // comes from them.
    EXPECT_THAT(readout.heroDieText->GetText(), testing::HasSubstr("S-6: "));
}

} // namespace
} // namespace Kestrun
