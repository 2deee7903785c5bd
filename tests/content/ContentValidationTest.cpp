/*
 * Checks how content tables are read from JSON and how mistakes in them are reported.
 * TableFilesTest points an application at a temporary folder and writes small tables there, which
 * are read when the table's Instance() or the validation first asks for them. ShippedContentTest
 * works on the real tables instead, first as they are and then with many references broken in
 * memory through Edit().
 */
#include "content/validation/ContentValidation.h"

#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "core/audio/GameSoundsSO.h"
#include "engine/app/SteppedApplication.h"
#include "engine/storage/Files.h"
#include "support/engine/AppTest.h"
#include "support/engine/TempFolder.h"

namespace Content {
namespace {

using namespace testing;

class TableFilesTest : public Test {
protected:
    void Write(const std::string& name, std::string_view text) {
        // The result of Files::Replace is true in a condition when writing failed.
        ASSERT_FALSE(Files::Replace(resources / "Content" / name, text));
    }

    // Declared before app, which takes its path; app is also destroyed first, while the folder
    // still exists.
    TempFolder resources;
    SteppedApplication app{{.resourceFolder = resources.Path()}};
};

TEST_F(TableFilesTest, AFolderIsMergedInNameOrderAndLoadedOnce) {
    // Written before a.json, so that the order of writing cannot pass for the order of names.
    Write("ContentSpells/b.json", R"({"spells": [{"spellID": "Rest"}]})");
    Write("ContentSpells/a.json", R"({"spells": [{"spellID": "Heal", "value": 4}], "spellIcon": "book"})");
    const auto* const heal = ContentSpells::Instance().GetSpell(SpellID::Heal);

    // Both files were read by the Instance() call above. Had this change been picked up, Heal
    // would be gone and its address would no longer match.
    Write("ContentSpells/a.json", "{}");
    const ContentSpells& table = ContentSpells::Instance();
    ASSERT_EQ(table.spells.size(), 2U);
    EXPECT_EQ(&table.spells[0], heal);
    EXPECT_EQ(table.spellIcon, Sprite("book"));
}

TEST_F(TableFilesTest, MistakesNameFileRowAndFieldAndTheLoadIsTriedAgain) {
    // Heal's value is text instead of a number, and Haste is no known spell. Both are reported by
    // one call, so reading does not stop at the first mistake.
    Write("ContentSpells.json", R"({"spells": [{"spellID": "Heal", "value": "4"}, {"spellID": "Haste"}]})");
    EXPECT_THAT(FindContentMistakes(),
                IsSupersetOf({StartsWith("Content/ContentSpells.json: spells[0](spellID=Heal).value: "),
                              StartsWith("Content/ContentSpells.json: spells[1](spellID=Haste).spellID: "),
                              StartsWith("Assets/AssetsShop: there is no such table")}));
    EXPECT_THROW(ValidateContent(), ContentError);

    // The failed load is not kept: once the file is in order, the next Instance() reads it afresh.
    Write("ContentSpells.json", "{}");
    EXPECT_NO_THROW(ContentSpells::Instance());
}

using ShippedContentTest = AppTest;

TEST_F(ShippedContentTest, HasNoMistakes) {
    // Joined into one text, so that a failure prints each mistake on a line of its own.
    EXPECT_EQ(fmt::to_string(fmt::join(FindContentMistakes(), "\n")), "");
}

TEST_F(ShippedContentTest, EveryBrokenReferenceIsReportedWithItsRow) {
    auto& level = ContentWorld::Edit().worlds.at(0).levels.at(0);
    level.encounters.at(0).encounterEnemies = {"nobody"};
    level.firstReward = "dieshards;-7";
    level.challengeReward = "gems";
    ContentEnemies::Edit().enemies.push_back(
        {.enemyID = "ghoul", .enemyDiceIDs = {-8}, .enemyEffects = {{EntityEffectType::Cursed, {"ghost"}}}});
    ContentHeroes::Edit().heroes.at(0).heroDieID = -9;
    ContentDice::Edit().heroesDice.at(0).heroDieTiers.at(0).dieSides.pop_back();
    // This one row yields three messages: a hero reward without a weight, no way to open the
    // chest, and no hero tiers.
    ContentShop::Edit().chests.push_back({.chestID = -1, .hero_reward = {1}});
    ContentSpells::Edit().spells.push_back({.spellID = SpellID::Heal});
    Kestrun::GameSoundsSO::Edit().worldTracks.clear();

    // All breakages are made before this single call, so every message must come through beside
    // the others.
    const auto mistakes = FindContentMistakes();
    for (const char* expected :
         {"level 1, encounter 1: there is no enemy nobody", "level 1: there is no reward \"dieshards;-7\"",
          "level 1: there is no reward \"gems\"", "enemy ghoul: there is no enemy die -8",
          "enemy ghoul, effect Cursed: there is no enemy ghost", "hero sir_ralf: there is no die -9",
          "tier 0: the sides must be I to VI", "chest -1: hero_reward needs one weight",
          "chest -1: it needs either a key", "chest -1: its heroes need tiers", "spell Heal is listed twice",
          "world VuvoradozGardens has no battle track"})
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(expected)));
}

} // namespace
} // namespace Content
