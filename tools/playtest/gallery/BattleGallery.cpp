/*
 * Stages battles for the gallery, each under a name with a function that brings the driver to the
 * state to be shown. Some put chosen enemies into a running battle through Face, others fix the
 * next throw of the dice before it is made. Damage, shields and effects are then applied straight
 * to the entities, without playing for them. The waits at the end pick the moment of an animation
 * that stays on the screen.
 */
#include "battle/GameplayController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "playtest/gallery/Gallery.h"

namespace Playtest {

using namespace Kestrun;

namespace {

// Hero and dice are left at their defaults, so Sir Ralf fights here with 101 and 201.
const Driver::Battle Forest{.world = 0, .level = 12};
const Driver::Battle Forge{.world = 1, .level = 3, .hero = HeroID::vizago, .dice = {301, 401}};

GameplayEnemiesController& Enemies() {
    return *GameplayEnemiesController::Instance();
}

/// Starts the battle with these in place of its first enemies.
void Face(Driver& game, const Driver::Battle& battle, std::vector<std::string> enemies) {
    game.EnterBattle(battle);
    // The battle's own enemies have to be there first, so that they are replaced and do not arrive
    // after the new ones.
    game.Until("the enemies", [] { return Enemies().IsAnyEnemyAlive(); });
    ContentWorld::ParsedEncounter encounter;
    encounter.encounterEnemies = std::move(enemies);
    Enemies().SpawnEncouterEnemies(encounter);
    game.AwaitPlayersMove();
    // The wait for the player's move does not look at the banner, so it is waited for separately.
    game.UntilGone("TurnBanner");
}

// Adds the first `count` effects of the list, so their order matters: 3 gives venom, weak and
// counter. The count must lie between 0 and 12, the length of the list. The effects are made anew
// on each call, so no two entities share one.
void Afflict(GameplayEntity& entity, int count) {
    const std::vector<std::shared_ptr<EntityEffect>> effects{
        std::make_shared<VenomEffect>(3),     std::make_shared<WeakEffect>(2),     std::make_shared<CounterEffect>(4),
        std::make_shared<MarkEffect>(1),      std::make_shared<BlessedEffect>(2),  std::make_shared<MoldEffect>(3),
        std::make_shared<ArmoredEffect>(2),   std::make_shared<CrippledEffect>(2), std::make_shared<LeechEffect>(1),
        std::make_shared<ExhaustedEffect>(1), std::make_shared<CriticalEffect>(),  std::make_shared<MomentumEffect>()};
    for (const auto& effect : std::span(effects).first(static_cast<std::size_t>(count)))
        entity.AddEffect(effect);
}

void StageCrowd(Driver& game) {
    Face(game, Forge, {"powder_kobold", "anvil_knight", "goblin_slinger", "inquisitor"});
    int count = 0;
    for (const auto& enemy : Enemies().EnemyList()) {
        // The count grows before it is used, so the four enemies get 3, 6, 9 and 12 effects and as
        // much shield. The fourth uses up the whole list, and a fifth would reach past its end.
        Afflict(*enemy, count += 3);
        enemy->AddShield(count);
    }
    HeroEntity& hero = GameplayController::Instance()->Hero();
    // Stops short of the last two of the list, critical and momentum.
    Afflict(hero, 10);
    // The hero's stance turns buffs away, so a late battle's crowd on its card is of debuffs.
    for (const auto& effect : std::vector<std::shared_ptr<EntityEffect>>{
             std::make_shared<SlowEffect>(1, 2), std::make_shared<DazedEffect>(50, 2),
             std::make_shared<CorneredEffect>(2, 1), std::make_shared<StickyEffect>(),
             std::make_shared<ShortBreathEffect>()})
        hero.AddEffect(effect);
    // Comes before the shield is added, so that the 12 cannot absorb it.
    hero.ApplyDamage(7, {});
    hero.AddShield(12);
    hero.DrainStamina(2);
    game.Wait(1.5);
}

void Kill(EnemyEntity& enemy) {
    // Deals exactly the health that is left. The controller is then made to look for the dead at
    // once, so a wait after this call measures time since the death.
    enemy.ApplyDamage(enemy.Health(), {}, true);
    Enemies().CheckAliveEnemies();
}

} // namespace

void DefineBattleGallery(Gallery& gallery) {
    gallery.AddMoment("battle-first-turn", [](Driver& game) {
        game.EnterBattle({});
        // Waits for a dialogue to open, so this moment depends on the first level beginning with
        // one.
        game.SkipDialogue();
        game.Until("TurnBanner");
        game.Wait(1.0);
    });
    gallery.Add("battle-boss-forest", [](Driver& game) { Face(game, Forest, {"wight", "barrow_king", "gloom_wolf"}); });
    gallery.Add("battle-boss-forge", [](Driver& game) { Face(game, Forge, {"forgemistress", "war_drummer"}); });
    gallery.Add("battle-crowd", StageCrowd);
    gallery.Add("battle-crowd-info", [](Driver& game) {
        StageCrowd(game);
        game.Tap("EnemyCard#4");
    });

    gallery.Add("battle-preview", [](Driver& game) {
        game.EnterBattle(Forest);
        // Has to stand between entering and waiting, because the first throw happens during the
        // wait. The three values are for the hero's own die and the default two.
        GameplayController::Instance()->heroDiceController->FakeNextThrow({1, 1, 1});
        game.AwaitPlayersMove();
        // The finger is never lifted, so the die stays in hand over the card and the move is not
        // made.
        game.Press(GameplayController::Instance()->heroDiceController->DiceList().back()->GetNode());
        game.MoveTo("EnemyCard", 0.3);
    });
    // Sides whose effect lands on the hero who uses them, as the tooltip tells: while aimed at an enemy, and on a side
    // aimed at the hero.
    for (const auto& [name, side] : {std::pair{"battle-self-exhaust", 3}, std::pair{"battle-self-weak", 4}}) {
        gallery.Add(name, [side](Driver& game) {
            game.EnterBattle({.world = 1, .level = 3, .dice = {405}});
            // This battle brings one die beside the hero's own, hence two values. The last die is
            // the one pressed below, and it shows the side in question.
            GameplayController::Instance()->heroDiceController->FakeNextThrow({1, side});
            game.AwaitPlayersMove();
            game.Press(GameplayController::Instance()->heroDiceController->DiceList().back()->GetNode());
            game.MoveTo(side == 3 ? "EnemyCard" : "HeroCard", 0.3);
        });
    }
    gallery.AddMoment("battle-hit", [](Driver& game) {
        Face(game, Forest, {"toll_goblin", "mad_boar", "bog_toad"});
        Enemies().EnemyList()[0]->ApplyDamage(4, {});
        Enemies().EnemyList()[2]->AddShield(3);
        // Sets the first hit apart from the later ones: at the end it is 1.2 seconds old, and the
        // others 0.2.
        game.Wait(1.0);
        Enemies().EnemyList()[1]->ApplyDamage(6, {});
        // More than the shield of 3 it was given above, so the shield cannot take the whole hit.
        Enemies().EnemyList()[2]->ApplyDamage(5, {});
        GameplayController::Instance()->Hero().ApplyDamage(5, {});
        game.Wait(0.2);
    });
    gallery.AddMoment("battle-deaths", [](Driver& game) {
        Face(game, Forest, {"barrow_guard", "barrow_rat", "gloom_wolf", "barrow_rat"});
        // Fetched once before anyone dies, so the indexes below keep to the starting row. Only the
        // wolf at index 2 survives.
        const auto enemies = Enemies().EnemyList();
        Kill(*enemies[0]);
        game.Wait(2.0);
        Kill(*enemies[1]);
        game.Wait(0.45);
        Kill(*enemies[3]);
        // The three deaths are now 2.57, 0.57 and 0.12 seconds old, so one picture shows three
        // stages of dying.
        game.Wait(0.12);
    });
    // A few frames after a death in the middle: the others and their dice have closed up, and the card flies off.
    gallery.AddMoment("battle-closing-ranks", [](Driver& game) {
        Face(game, Forest, {"barrow_rat", "gloom_wolf", "toll_goblin"});
        Kill(*Enemies().EnemyList()[1]);
        game.Wait(0.05);
    });
}

} // namespace Playtest
