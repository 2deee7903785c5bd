/*
 * Plays a campaign through the touch interface, from the tutorials to single battles and errands,
 * and reports how each battle went. PlayTutorials follows the game's cues until no lesson is left.
 * After that, Play and Run carry out the outings and errands they are given. Between battles the
 * campaign waits for energy and takes breaks, which restart the game and check that progress has
 * survived. Counters shared by these methods limit the errands in a row and the battles in a
 * sitting.
 */
#include "playtest/touch/TouchCampaign.h"

#include "battle/GameplayController.h"
#include "data/campaign/BattleManager.h"
#include "data/energy/EnergyManager.h"
#include "playtest/battles/BattleInvariants.h"
#include "playtest/battles/SensiblePlayer.h"

namespace Playtest {

using namespace Kestrun;
using Cue = Driver::Cue;

namespace {

/// The tutorials' battles count too, so that even a short campaign has a break.
constexpr int BattlesInASitting = 5;
constexpr double BreakSeconds = 600;
constexpr int MostTutorialCues = 2000;
/// More than any income pays for, so the touches must be going astray.
constexpr int MostErrandsInARow = 200;

Driver::Settings WithTutorials(Driver::Settings settings) {
    // A variant chosen by the caller is kept.
    settings.tutorials = settings.tutorials.value_or(TutorialVariant::EasyLong);
    return settings;
}

bool IsFighting() {
    // False without a battle, but also once the battle has a result and is still on the screen.
    return GameplayController::Instance() && !GameplayController::Instance()->HasResult();
}

int SelectedStage() {
    return StageOf(*BattleManager::Instance()->SelectedLevel());
}

} // namespace

// The onlooker and the menu keep references to game, and the callback holds this, so the object
// has to stay where it was built.
TouchCampaign::TouchCampaign(Driver::Settings settings, std::filesystem::path shots)
    : game(WithTutorials(std::move(settings))),
      onlooker(game, std::move(shots)),
      menu(game, [this] { onlooker.Look("menu"); }) {}

std::vector<std::vector<BattleReport>> TouchCampaign::PlayTutorials() {
    std::vector<std::vector<BattleReport>> levels;
    menu.Enter();
    for (int followed = 0; followed < MostTutorialCues; ++followed) {
        const Cue cue = game.AwaitCue();
        if (IsFighting()) {
            ++battlesInSitting;
            // There is one entry per stage. A repeated stage leaves the size as it is and adds its
            // report to the same entry: a defeat and a win on stage 1, then a win on stage 2, give
            // two entries of two reports and one.
            levels.resize(static_cast<std::size_t>(SelectedStage()));
            levels.back().push_back(FollowBattle());
        } else if (cue != Cue::None) {
            onlooker.Look("tutorial");
            game.Follow(cue);
        } else if (Driver::IsALessonLeft()) {
            AwaitEnergy(StageOf(*CampaignStrategy::Frontier()));
            menu.ChooseLevel(*CampaignStrategy::Frontier());
        } else {
            // A defeat ends the last lesson too, and leaves its level to the strategy.
            if (!levels.back().back().IsWon())
                levels.pop_back();
            return levels;
        }
    }
    throw Failure("The tutorials go round in circles:\n{}", game.Tree());
}

void TouchCampaign::Run(const Errand& errand) {
    // Play sets the count back to zero, so the 201st errand without a battle fails.
    if (++errandsSinceBattle > MostErrandsInARow)
        throw Failure("The errands have no end:\n{}", game.Tree());
    menu.Run(errand);
}

BattleReport TouchCampaign::Play(const Outing& outing) {
    errandsSinceBattle = 0;
    // Taken before the sixth battle of a sitting, not after the fifth.
    if (battlesInSitting >= BattlesInASitting)
        TakeBreak(BreakSeconds);
    ++battlesInSitting;
    AwaitEnergy(outing.stage);
    menu.SetOut(outing);

    const BattleReport report = Fight();
    // Fight gave up at the turn limit, so there is no summary to read. The restart gets out of the
    // battle.
    if (report.outcome == BattleReport::Outcome::Undecided) {
        TakeBreak(BreakSeconds);
    } else {
        game.AwaitPlayersMove();
        menu.ReadSummary();
    }
    return report;
}

BattleReport TouchCampaign::FollowBattle() {
    BattleReport report;
    // The cue after the last blow comes only when the battle is gone.
    const Subscription watch = Driver::App().On(FramePhase::LateUpdate).Subscribe([&report] {
        // Runs on each frame in which the finished battle still exists, and so catches the result
        // before AwaitCue returns.
        if (GameplayController::Instance() && !IsFighting())
            report.NoteResult();
    });
    for (int followed = 0; followed < MostTutorialCues; ++followed) {
        const Cue cue = game.AwaitCue();
        if (!IsFighting())
            return report;
        report.turns = GameplayController::Statistics().battleTurnsCounter;
        LookAtBattle();
        game.Follow(cue);
    }
    throw Failure("The tutorial's battle has no end:\n{}", game.Tree());
}

BattleReport TouchCampaign::Fight() {
    BattleReport report;
    SensiblePlayer player;
    for (game.AwaitMoveOrResult(); IsFighting(); game.AwaitMoveOrResult()) {
        report.turns = GameplayController::Statistics().battleTurnsCounter;
        // Returns without noting a result, which leaves the outcome undecided for Play to handle.
        if (report.turns > BattleReport::MostTurns)
            return report;
        CheckBattleInvariants();
        LookAtBattle();
        game.MakeMove(player.ChooseMove());
        ++report.moves;
    }
    report.NoteResult();
    return report;
}

void TouchCampaign::LookAtBattle() {
    const auto& battle = *GameplayController::Instance();
    // The position comes from the distance between pointers, counted from 0. The third encounter
    // of stage 7 is called battle-7-3, and without a current encounter the name ends in 1.
    const auto encounter = battle.CurrentEncounter() ? battle.CurrentEncounter() - battle.LevelEncounters().data() : 0;
    onlooker.Look(fmt::format("battle-{}-{}", SelectedStage(), encounter + 1));
}

// Every other time, the game is left open meanwhile.
void TouchCampaign::AwaitEnergy(int stage) {
    const auto suffices = [stage] { return EnergyManager::CanAffordLevel(LevelAt(stage)); };
    if (suffices())
        return;
    const double seconds = EnergyManager::TimeTillMax().TotalSeconds();
    // The first wait makes the count 1 and restarts the game; the second makes it 2 and passes the
    // whole time in one step.
    if (++waitsForEnergy % 2 == 0)
        Driver::App().Step(seconds);
    else
        TakeBreak(seconds);
    game.Until("the energy", suffices);
}

void TouchCampaign::TakeBreak(double seconds) {
    // Read before the restart, to be compared with what the reloaded save gives.
    const int stage = StageOf(*CampaignStrategy::Frontier());
    game.Restart(seconds);
    ++restarts;
    battlesInSitting = 0;
    menu.Enter();
    if (StageOf(*CampaignStrategy::Frontier()) != stage)
        throw Failure("The restart has lost the way to stage {}", stage);
    menu.DismissPopups();
}

} // namespace Playtest
