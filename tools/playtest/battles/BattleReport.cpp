/*
 * Copies the outcome of a finished battle into the report, after checking that victory and the
 * hero's survival agree.
 */
#include "playtest/battles/BattleReport.h"

#include "battle/GameplayController.h"
#include "battle/hero/HeroEntity.h"
#include "data/campaign/BattleManager.h"
#include "playtest/hands/Failure.h"

namespace Playtest {

using namespace Kestrun;

void BattleReport::NoteResult() {
    const auto& hero = GameplayController::Instance()->Hero();
    const GameResultData& result = BattleManager::Instance()->LastGameResultData().value();
    // Any result but a win counts as a loss, for which the hero must be dead.
    const bool won = result.GameResult() == GameResult::Win;
    if (won != hero.IsAlive())
        throw Failure("The result does not agree with the hero's fate");
    outcome = won ? Outcome::Won : Outcome::Lost;
    healthPercent = won ? static_cast<int>(hero.HealthPercent()) : 0;
    challengeMet = result.CompletedChallenges().front();
}

} // namespace Playtest
