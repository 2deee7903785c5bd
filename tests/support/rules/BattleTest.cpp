/*
 * Turns described dice, foes and encounters into content rows, starts the rules on them and drives
 * the battle frame by frame. The dice tables take their faces from queues the test fills, so
 * throws are predictable. Content has to be described before the battle is first built, since
 * building starts the game on it. Most player actions end in `Settle`, which runs frames until the
 * player can act again or the battle has a result.
 */
#include "support/rules/BattleTest.h"

#include "battle/BattleRules.h"
#include "battle/commands/UseSpellCommand.h"
#include "battle/presentation/PlainDiceTable.h"

#include <array>
#include <stdexcept>

namespace Kestrun {
namespace {

constexpr std::array WeaponDiceIDs{103, 301};
constexpr int FirstFoeDieID = 2000;
constexpr int FrameLimit = 2000;
constexpr double FrameSeconds = 0.1;

/// Takes its time to pick dice up, and again to throw them.
class SlowDiceTable final : public PlainDiceTable {
public:
    // Holds a reference, so a test can change the throw time while the battle runs. The referenced
    // value must outlive the table.
    explicit SlowDiceTable(const float& seconds) : seconds(seconds) {}

    Routine PrepareThrow(GameplayDice, bool) override { return Pause(); }

    Routine Throw(GameplayDice dice, bool isReroll, std::vector<int> forcedSides) override {
        co_await Pause();
        // Dice can be destroyed during the pause, so those that are gone or about to go are
        // dropped before the throw.
        std::erase_if(dice, [](const Ref<GameplayDie>& die) { return !die || die->GetNode().IsDoomed(); });
        co_await PlainDiceTable::Throw(std::move(dice), isReroll, std::move(forcedSides));
    }

private:
    Routine Pause() const {
        if (seconds > 0)
            co_await WaitForSeconds(seconds);
    }

    const float& seconds;
};

Ref<IDiceTable> AddTable(Node& node, std::deque<int>& faces, const float& throwSeconds) {
    auto& table = node.Add<SlowDiceTable>(throwSeconds);
    // Each die thrown takes the next queued face, and an empty queue gives face 1. With {4, 6}
    // queued, three dice show 4, 6 and 1.
    table.pickFace = [&faces](const GameplayDie&) {
        if (faces.empty())
            return 1;
        const int face = faces.front();
        faces.pop_front();
        return face;
    };
    return {table, table};
}

} // namespace

BattleTest::BattleTest() : recorded(World::Current().Lasting().AddChild("Recorded").Add<RecordedBattle>()) {}

void BattleTest::HeroDice(const std::vector<Side>& sides) {
    for (const Side& side : sides)
        HeroDieWithFaces({side});
}

void BattleTest::HeroDieWithFaces(const std::vector<Side>& faces) {
    // The first die described is the hero's own, the second becomes 103 and the third 301. A
    // fourth throws, as `at` runs past the list.
    heroDiceIDs.push_back(heroDiceIDs.empty() ? content.Hero(heroID).heroDieID
                                              : WeaponDiceIDs.at(heroDiceIDs.size() - 1));
    // Only the first tier of the die is rewritten.
    auto& sides = content.HeroDie(heroDiceIDs.back()).heroDieTiers.front().dieSides;
    sides.clear();
    for (const auto& face : Side::Faces(faces, true))
        sides.push_back({face});
}

void BattleTest::DefineEnemy(const Foe& foe) {
    ContentEnemies::ParsedEnemy row = foe.row;
    for (const auto& faces : foe.dice) {
        auto& die = content.dice.enemiesDice.emplace_back();
        // The size already counts the new entry: if it is the 41st die in the table, its ID is
        // 2041.
        die.dieID = FirstFoeDieID + static_cast<int>(content.dice.enemiesDice.size());
        die.enemyDieSides = Side::Faces(faces, false);
        row.enemyDiceIDs.push_back(die.dieID);
    }
    // A foe with the ID of an existing enemy replaces it, so one ID never has two rows.
    std::erase_if(content.enemies.enemies, [&row](const auto& other) { return other.enemyID == row.enemyID; });
    content.enemies.enemies.push_back(std::move(row));
}

void BattleTest::Encounter(const std::vector<Foe>& foes) {
    ContentWorld::ParsedEncounter encounter{
        .levelEncounter = static_cast<int>(encounters.size()) + 1, .passXp = 4, .diceXp = 5};
    for (const Foe& foe : foes) {
        DefineEnemy(foe);
        encounter.encounterEnemies.push_back(foe.row.enemyID);
    }
    encounters.push_back(std::move(encounter));
    // The whole list is written each time, so the level holds just the test's encounters, numbered
    // from 1.
    content.Level(0, 1).encounters = encounters;
}

void BattleTest::BuildBattle() {
    // Defaults and start apply only while no battle manager exists. A later call builds another
    // battle in the running game.
    if (!BattleManager::HasInstance()) {
        if (heroDiceIDs.empty())
            HeroDice({Side(DieActionType::Damage)});
        if (encounters.empty())
            Encounter({Foe("dummy", 100)});
        Start();
    }
    Heroes().UnlockHero(heroID);
    Kestrun::Hero& hero = *Heroes().GetHero(heroID);
    // The hero has to be unlocked before it can be fetched and given its dice.
    hero.SelectDice(heroDiceIDs);
    Battles().SelectHero(hero);
    Battles().SelectWorld(0);
    Battles().SelectLevel(1);

    scene = World::Current().Lasting().AddChild("Battle");
    // The same recorder serves as view and host, so what the rules send to either ends up in one
    // place.
    const BattleInterfaces interfaces{.view = {recorded, recorded},
                                      .host = {recorded, recorded},
                                      .heroTable = AddTable(*scene, heroFaces, throwSeconds),
                                      .enemyTable = AddTable(*scene, enemyFaces, throwSeconds)};
    Instantiate(BuildBattleRules, *scene, interfaces);
}

void BattleTest::Begin() {
    BuildBattle();
    Settle();
}

void BattleTest::Leave() {
    scene->Destroy();
    // The step lets the destruction take effect before the test goes on.
    App().Step();
}

void BattleTest::PlayUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // The limit is 2000 frames of 0.1 seconds, or 200 seconds of game time. Throwing ends a
        // test that would otherwise loop forever.
        if (frame == FrameLimit)
            throw std::runtime_error("The battle is stuck.");
        App().Step(FrameSeconds);
    }
}

void BattleTest::Settle() {
    const auto isSettled = [] {
        const auto& core = Phases();
        const bool playersMove =
            core.CanRollDice() && !core.ArePlayerDiceAutoRolling() && !Battle().ArePlayerDiceRerolling();
        // Being able to take a command is not enough: the player must be free to roll with no
        // throw under way, or the battle must be over.
        return core.CanExecuteCommand() && (playersMove || Battle().HasResult());
    };
    // One more frame shows whether a check of the result was still waiting.
    do {
        PlayUntil(isSettled);
        App().Step(FrameSeconds);
    } while (!isSettled());
}

// Only starts the action. Tests that want to look at the battle midway call this, while `Use`,
// `Reroll` and `Sacrifice` also wait for the end.
void BattleTest::Drop(int die, const DropHits& hits) {
    Battle().BeginDrag(HeroDie(die));
    Battle().Drop(HeroDie(die), hits);
}

void BattleTest::Use(int die, const Target& target) {
    Drop(die, DropHits::On(target));
    Settle();
}

void BattleTest::Reroll(int die, int face) {
    // Replaces any queued faces, so the rerolled die gets exactly this one. The queue is emptied
    // afterwards to keep leftovers out of later throws.
    heroFaces = {face};
    Drop(die, {.rerollArea = true});
    Settle();
    heroFaces.clear();
}

void BattleTest::Sacrifice(int die) {
    Drop(die, {.sacrificeArea = true});
    Settle();
}

// An owned spell gets a charge and goes through the player's path, which may refuse it. One that
// is not owned runs as a bare command, and the result is then true.
bool BattleTest::Cast(SpellID spell, const Target& target) {
    bool cast = true;
    if (const Ref<Spell> owned = Spells().GetSpell(spell)) {
        owned->AddCharges(1);
        cast = Battle().TryCastSpell(spell, target);
    } else {
        Phases().ExecuteCommand(std::make_shared<UseSpellCommand>(spell, target));
    }
    Settle();
    return cast;
}

void BattleTest::EndTurn() {
    Phases().FinishPlayerPhase();
    Settle();
}

std::vector<std::string> BattleTest::EnemyIDs() {
    std::vector<std::string> ids;
    for (const auto& enemy : Enemies().EnemyList())
        ids.push_back(enemy->EnemyID());
    return ids;
}

std::vector<int> BattleTest::EnemyHealths() {
    std::vector<int> healths;
    for (const auto& enemy : Enemies().EnemyList())
        healths.push_back(enemy->Health());
    return healths;
}

bool BattleTest::HasEndedIn(GameResult result) {
    // The result is tested first, so the data of the last game is not read while the battle is
    // still open.
    return Battle().HasResult() && Battles().LastGameResultData()->GameResult() == result;
}

} // namespace Kestrun
