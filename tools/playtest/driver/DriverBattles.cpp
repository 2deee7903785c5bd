// The driver's shortcuts into a battle.

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "playtest/driver/Driver.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

void Select(const Driver::Battle& battle) {
    HeroManager& heroes = *HeroManager::Instance();
    const Ref<Hero> hero = heroes.GetHero(battle.hero);
    if (!hero)
        throw Failure("There is no such hero");
    if (!hero->IsUnlocked())
        heroes.UnlockHero(battle.hero);

    std::vector<int> dice{hero->HeroContent().heroDieID};
    for (const int die : battle.dice) {
        DieManager::Instance()->UnlockDie(die);
        dice.push_back(die);
    }
    hero->SelectDice(dice);

    BattleManager& campaign = *BattleManager::Instance();
    campaign.UnlockLevel(battle.world, battle.level);
    campaign.SelectWorld(battle.world);
    campaign.SelectLevel(battle.level);
    campaign.SelectHero(*hero);
}

bool AreDiceReady() {
    const GameplayCore& core = *GameplayCore::Instance();
    const GameplayController& battle = *GameplayController::Instance();
    return core.CanRollDice() && !core.ArePlayerDiceAutoRolling() && core.CanExecuteCommand() &&
           !battle.ArePlayerDiceRerolling() && !battle.HasResult() &&
           std::ranges::none_of(battle.heroDiceController->DiceList(), &GameplayDie::Moving);
}

} // namespace

void Driver::EnterBattle(const Battle& battle) const {
    ReachMenu();
    Select(battle);
    BattleManager::Instance()->StartBattle();
    Until("the battle", [] { return Scenes::Find(SceneManagerHelper::BattleScene) != nullptr; });
}

void Driver::AwaitPlayersMove() const {
    Until("the player's move", [] { return !GameplayCore::Instance() || AreDiceReady(); });
}

void Driver::StartBattle(const Battle& battle) const {
    EnterBattle(battle);
    AwaitPlayersMove();
}

} // namespace Playtest
