/*
 * Takes a battle from its preparation through its encounters to the result and back to the menu.
 * `OnStart` hands over to `GameplayCore`, whose phases and commands run the battle in between. The
 * preparing methods depend on each other: statistics need the hero, and an encounter needs both
 * the level and the hero. Each death queues a check, which lets the battle go on, starts the next
 * encounter or settles the result. Once `handlingBattleResult` is set, no further check changes
 * the outcome.
 */
#include "battle/GameplayController.h"

#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/EnemyEntity.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "content/ContentConstants.h"
#include "data/campaign/BattleManager.h"
#include "data/challenges/ChallengesManager.h"
#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "data/records/LevelData.h"
#include "data/save/GameData.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun::Gameplay {
namespace {

constexpr float VictoryExitDelay = 1.f;
constexpr float DefeatExitDelay = 2.f;

LevelData& SelectedLevelData() {
    const auto& battles = *BattleManager::Instance();
    return Required(battles.GetLevelData(battles.SelectedWorldID(), battles.SelectedLevelID()), "level {} in world {}",
                    battles.SelectedLevelID(), battles.SelectedWorldID());
}

// Returns a copy of the flags, so a caller can hold on to the state from before a victory is
// recorded.
ChallengeFlags CompletedChallenges(const LevelData& level) {
    ChallengeFlags flags{};
    // The level must have at least as many challenges as there are flags, since `first` may not
    // ask for more than the span holds. Further ones are ignored.
    std::ranges::transform(level.ChallengeDatas().first(flags.size()), flags.begin(), &ChallengeData::IsCompleted);
    return flags;
}

// The result is stored in `BattleManager` because that outlives the battle's scene; this
// controller does not.
void LeaveResult(const GameResultData& result) {
    BattleManager::Instance()->SetLastGameResultData(result);
    BattleManager::Instance()->SetShowSummary(true);
}

} // namespace

void GameplayController::OnAwake() {
    GameplayEvents::ClearEvents();
}

void GameplayController::OnStart() {
    lifetimeSubscriptions += GameplayEvents::OnEntityDied_.Subscribe([this] { TryCheckBattleResult(); });
    lifetimeSubscriptions +=
        enemyController->OnMouseEnterEvent.Subscribe([this](EnemyEntity& enemy) { ShowTargetActionResult(enemy); });
    lifetimeSubscriptions += enemyController->OnMouseExitEvent.Subscribe([this](EnemyEntity&) { HideDieUseResult(); });

    BattlePresentation::Host().PlayBattleMusic(static_cast<WorldID>(BattleManager::Instance()->SelectedWorldID()));
    // Comes last, so that deaths and hovering during the preparation already find their
    // subscribers.
    GameplayCore::Instance()->StartGameplayPreparation();
}

// Clears the shared events a second time, so that no subscriber of this battle is left in them
// after it.
void GameplayController::OnDestroy() {
    GameplayEvents::ClearEvents();
}

GameplayStatistics& GameplayController::Statistics() {
    return Instance()->statistics.value();
}

HeroEntity& GameplayController::Hero() const {
    return *heroController->Hero();
}

const ContentWorld::ParsedLevel& GameplayController::LevelContent() const {
    if (!levelContent)
        throw std::logic_error("The battle has no level.");
    return *levelContent;
}

bool GameplayController::IsFirstEncounter() const {
    return currentEncounter && currentEncounter->levelEncounter == 1;
}

// Compares numbers and does not rely on the order of the list. With encounters 1, 2 and 3, the
// second is not the last because 3 is greater; the third is. Before the first encounter the answer
// is false.
bool GameplayController::IsLastEncounter() const {
    return currentEncounter && std::ranges::none_of(LevelEncounters(), [this](const auto& encounter) {
               return encounter.levelEncounter > currentEncounter->levelEncounter;
           });
}

void GameplayController::PrepareGameplay() {
    // A missing level goes unnoticed here; `LevelContent` throws when it is first asked for.
    levelContent = BattleManager::Instance()->SelectedLevel();
}

void GameplayController::PrepareHero() {
    heroController->PrepareHero(*BattleManager::Instance()->SelectedHero());
    HeroEntity& hero = Hero();
    BattlePresentation::View().HeroPrepared(hero);
    lifetimeSubscriptions += hero.OnMouseEnterEvent.Subscribe([this] { ShowDieUseResultOnHero(); });
    lifetimeSubscriptions += hero.OnMouseExitEvent.Subscribe([this] { HideDieUseResultOnHero(); });

    // The first roll counts too: two rerolls make a maximum of three rolls. The enemy's maximum of
    // 1 leaves it no reroll.
    heroDiceController->SetMaxRollCount(ContentConstants::Instance().rerolls + 1);
    heroDiceController->CreateHeroDice(hero);
    enemyDiceController->SetMaxRollCount(1);
    // Raised last, because subscribers may count on both the hero and its dice.
    OnHeroPrepared.Raise();
}

void GameplayController::PrepareStatistics() {
    // Has to follow `PrepareHero`. Calling it again replaces the earlier statistics with fresh
    // ones.
    statistics.emplace(Hero(), *enemyController);
}

void GameplayController::PrepareEncounter() {
    // Encounters count from 1. With none so far this asks for number 1, after encounter 2 for
    // number 3. The caller must have made sure through `IsLastEncounter` that there is a next one.
    const int number = currentEncounter ? currentEncounter->levelEncounter + 1 : 1;
    currentEncounter =
        &Required(LevelContent().GetEncounter(number), "encounter {} in level {}", number, LevelContent().levelID);
    BattlePresentation::View().EncounterStarted();
    enemyController->SpawnEncouterEnemies(*currentEncounter);

    // Health, shield and effects carry over.
    Hero().RefillMana();
    Hero().RestoreStamina();
}

// Several deaths during one command lead to a single check, as the waiting routine blocks further
// ones. Nothing here resets the handle, so a later check depends on it testing false once its
// routine has ended.
void GameplayController::TryCheckBattleResult() {
    if (!queuedCheckBattleResult)
        queuedCheckBattleResult = StartRoutine(CheckBattleResultRoutine());
}

Routine GameplayController::CheckBattleResultRoutine() {
    // Always at least a frame: a death at a phase's end must not be judged before that phase has cleared up.
    co_await WaitWhile([] { return GameplayCore::Instance()->IsCommandExecuting(); });
    CheckBattleResult();
}

void GameplayController::CheckBattleResult() {
    if (handlingBattleResult)
        return;

    auto& core = *GameplayCore::Instance();
    // Falling together with the last enemy is a defeat.
    if (!heroController->IsHeroAlive()) {
        core.StartGameplaySummary();
        HandleDefeat();
        return;
    }
    // Every death leads here, so often there are enemies left and the encounter simply continues.
    if (enemyController->IsAnyEnemyAlive())
        return;

    // Must come before the next encounter is prepared, because it reads `currentEncounter`, and
    // before `HandleVictory`, so that the result includes this encounter's experience.
    CompleteEncounter();
    if (!IsLastEncounter()) {
        core.StartEncounterPreparation();
        return;
    }
    core.StartGameplaySummary();
    HandleVictory();
}

void GameplayController::CompleteEncounter() {
    BattleManager::Instance()->CompleteEncounter(*currentEncounter);

    const float multiplier = GameData::AccountData().BoostsData().GetXpMultiplier();
    // Rounded up: 25 points with a multiplier of 1.5 are 37.5 and become 38. Each selected die is
    // credited with the full 38, not a share of it, while the statistics count the 38 once.
    const int experience = CeilToInt(multiplier * static_cast<float>(currentEncounter->diceXp));
    statistics->encounterExpGained += experience;
    for (const Ref<Die>& die : Hero().Hero().GetSelectedDice())
        die->CreditExp(experience);
}

void GameplayController::DebugForceWin() {
    if (!handlingBattleResult)
        HandleVictory();
}

void GameplayController::DebugForceLose() {
    if (!handlingBattleResult)
        HandleDefeat();
}

void GameplayController::HandleDefeat() {
    // Set before any event is raised, so that a listener causing another check or a forced result
    // cannot settle the battle twice.
    handlingBattleResult = true;
    LevelData& level = SelectedLevelData();
    // A defeat meets no challenges and is no first win, hence the empty flags and the false.
    // Experience from encounters completed earlier is still reported.
    LeaveResult({GameResult::Lose, level, CompletedChallenges(level), {}, Statistics().encounterExpGained, false});

    BattleManager::Instance()->GameFinished.Raise(GameResult::Lose);
    BattlePresentation::Host().SendEvent("game_lose");
    if (autoExitEnabled)
        StartRoutine(DelayedLoadMenu(DefeatExitDelay));
}

void GameplayController::HandleVictory() {
    handlingBattleResult = true;
    LevelData& level = SelectedLevelData();
    // This and `alreadyWon` are read before `CompleteLevel` records the victory; read afterwards,
    // they could no longer tell a first win from a repeated one.
    const ChallengeFlags completedBefore = CompletedChallenges(level);
    const bool alreadyWon = level.IsCompleted();
    const ChallengeFlags met = ChallengesManager::CheckChallenges(level, {Statistics(), Hero().HealthPercent()});
    const GameResultData result(GameResult::Win, level, completedBefore, met, Statistics().encounterExpGained,
                                !alreadyWon);
    LeaveResult(result);

    auto& battles = *BattleManager::Instance();
    battles.CompleteLevel(battles.SelectedWorldID(), battles.SelectedLevelID(), result);
    // Meant: every victory that meets the challenge pays its reward, not only the first.
    battles.ClaimLevelRewards(LevelContent().levelID, met.front(), alreadyWon);

    // Raised after the result, the completion and the rewards are in place, so listeners see the
    // state after the victory.
    battles.GameFinished.Raise(GameResult::Win);
    BattlePresentation::Host().SendEvent("game_win");
    if (autoExitEnabled)
        StartRoutine(VictoryLoadMenu());
}

// The delay begins only when the closing dialogue is over, so the player waits for the dialogue
// plus one second. A defeat has no dialogue and waits two seconds.
Routine GameplayController::VictoryLoadMenu() {
    co_await BattlePresentation::Host().ShowDialogue(DialogueTrigger::battle_end);
    co_await DelayedLoadMenu(VictoryExitDelay);
}

Routine GameplayController::DelayedLoadMenu(float seconds) {
    co_await WaitForSeconds(seconds);
    LoadMenu();
}

// Does not ask whether there is a result. `OnGameEnded` comes first, so listeners are told before
// the host is asked to load the menu.
void GameplayController::LoadMenu() {
    OnGameEnded.Raise();
    BattlePresentation::Host().SendEvent("gameplay_finish");
    BattlePresentation::Host().LoadMenu();
}

// Lasts for the rest of the battle, as the class declares no method to switch spells on again. The
// flag is set before the view is told, so the view already reads the new state.
void GameplayController::DisableSpells() {
    spellsDisabled = true;
    BattlePresentation::View().SpellsDisabled();
}

void GameplayController::DisableStamina() {
    staminaDisabled = true;
    BattlePresentation::View().StaminaDisabled();
}

} // namespace Kestrun::Gameplay
