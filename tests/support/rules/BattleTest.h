#pragma once

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/EntityEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "support/engine/ScriptedRandom.h"
#include "support/rules/BattleCast.h"
#include "support/rules/RecordedBattle.h"
#include "support/rules/RulesTest.h"

#include <deque>
#include <string>
#include <vector>

namespace Kestrun {

/// A test that reads like a battle. Describe it, begin it, and play it with the player's own moves:
///
///     HeroDice({Side(Damage, 4).With(DieActionKeyword::Penetration), Side(Shield, 3).OnSelf()});
///     Encounter({Foe("wolf", 10).Rolls(Side(Damage, 5)), Foe("ox", 20).Passive(EntityEffectType::Taunt)});
///     Begin();
///     Use(0, Enemy(1));
///     EndTurn();
///     EXPECT_EQ(Hero().Health(), 15);
///
/// The hero has 20 health, 6 stamina and 2 mana (`HeroRow` changes that) and, unless `heroID` says otherwise, a passive
/// that does nothing. Every throw shows face 1 unless faces are queued. Each move plays on until the player may move
/// again or the battle is decided. `FixtureContent` has the constants.
class BattleTest : public RulesTest {
protected:
    BattleTest();

    // Before `Begin`

    /// Adds a die for each side, with that side on every face. The first die is the hero's own; there are at most 3.
    void HeroDice(const std::vector<Side>& sides);
    /// Adds one die. The last side fills the remaining faces.
    void HeroDieWithFaces(const std::vector<Side>& faces);
    /// The figures and passive values of the hero that `heroID` names.
    ContentHeroes::ParsedHeroTier& HeroRow() { return content.Hero(heroID).heroTiers.front(); }
    /// Adds the level's next encounter. Without any there is one with a harmless "dummy" of 100 health.
    void Encounter(const std::vector<Foe>& foes);
    /// An enemy that only appears when something spawns it.
    void DefineEnemy(const Foe& foe);

    /// Starts the game unless it runs, then the battle, and plays up to the player's first move.
    void Begin();
    /// The same without running a frame.
    void BuildBattle();
    /// Destroys the battle, as leaving its scene does. `Begin` then starts another.
    void Leave();

    // Moves. Dice are the hero's, by index.

    void Use(int die, const Target& target);
    /// The face that comes up, from 1.
    void Reroll(int die, int face = 1);
    void Sacrifice(int die);
    /// Gives the player a charge first. `Clockwork`, which cannot be owned, goes straight to the runner.
    bool Cast(SpellID spell, const Target& target);
    void EndTurn();
    /// Drags and drops, and runs no frame.
    void Drop(int die, const DropHits& hits);
    void Settle();
    /// Runs frames until the condition holds, and fails the test if it never does.
    void PlayUntil(const std::function<bool()>& condition);

    /// Offers a new effect: `Give<VenomEffect>(Enemy(0), 3)`. The enemies do not plan anew for it.
    template <class Effect, class... Args>
    static void Give(GameplayEntity& entity, Args&&... args) {
        entity.AddEffect(std::make_shared<Effect>(std::forward<Args>(args)...));
    }

    // The battle

    static GameplayController& Battle() { return *GameplayController::Instance(); }
    static GameplayCore& Phases() { return *GameplayCore::Instance(); }
    static GameplayEnemiesController& Enemies() { return *GameplayEnemiesController::Instance(); }
    static GameplayStatistics& Statistics() { return GameplayController::Statistics(); }
    static HeroEntity& Hero() { return Battle().Hero(); }
    static GameplayDie& HeroDie(int index) { return *Hero().AssignedDice().at(index); }
    /// By its present place in the row.
    static EnemyEntity& Enemy(int index = 0) { return *Enemies().EnemyList().at(index); }
    static GameplayDie& EnemyDie(int enemy, int index = 0) { return *Enemy(enemy).AssignedDice().at(index); }
    /// The row from left to right.
    static std::vector<std::string> EnemyIDs();
    static std::vector<int> EnemyHealths();
    static bool Won() { return HasEndedIn(GameResult::Win); }
    static bool Lost() { return HasEndedIn(GameResult::Lose); }

    HeroID heroID = HeroID::ushma;
    /// The faces of the next dice thrown, from 1, die by die.
    std::deque<int> heroFaces;
    std::deque<int> enemyFaces;
    /// How long the dice take to be picked up, and then again to come to rest.
    float throwSeconds = 0;
    /// Queue the draws for dodges and the like in `random.values`.
    ScriptedRandom& random = ScriptedRandom::Install();
    /// What the battle has asked of its view and its host.
    RecordedBattle& recorded;

private:
    static bool HasEndedIn(GameResult result);

    std::vector<int> heroDiceIDs;
    std::vector<ContentWorld::ParsedEncounter> encounters;
    Ref<Node> scene;
};

} // namespace Kestrun
