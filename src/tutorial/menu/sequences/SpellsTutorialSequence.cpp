/*
 * Frames the spells battle: its script runs between a wait for the battle and a wait for the
 * summary, where the first reward is then pointed out. The summary part is a sequence of its own
 * with a single step, and the report follows once that has ended.
 */
#include "tutorial/menu/sequences/SpellsTutorialSequence.h"

#include "core/SceneManagerHelper.h"
#include "screens/summary/SummaryTutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/battle/scripts/SpellsBattleTutorialSequence.h"
#include "tutorial/framework/Hints.h"
#include "tutorial/framework/SendEventAnalyticsStep.h"
#include "ui/menu/MenuController.h"

namespace Kestrun {

using namespace Tutorial;

/// It locks nothing: leaving the summary counts as having read the hint.
class SecondBattleSummaryTutorial::ShowRewardStep final : public TutorialStep {
    static SummaryTutorial& SummaryTutorialController() { return *TutorialManager::Instance()->summaryTutorial; }

    // The hint's confirmation and each of the three events below can end the step, so it does not
    // depend on how the player leaves the summary.
    void Start() override {
        ShowHint("tutorial_map_02_b", {.confirms = this});
        SummaryTutorialController().ShowFirstRewardTutHand();
        CompleteOn(SummaryTutorialController().OnClose());
        CompleteOn(MenuController::OnScreenClosed);
        // A retry leaves the summary without closing it.
        CompleteOn(SceneManagerHelper::OnBattleLoadStart);
    }

    // The hint and the hand are removed here and not in a handler, because every way out of the
    // step passes through its completion.
    void OnComplete() override {
        CloseHint();
        SummaryTutorialController().HideFirstRewardTutHand();
    }
};

StepList SecondBattleSummaryTutorial::CreateSteps() {
    return {Step<ShowRewardStep>()};
}

StepList SpellsTutorialSequence::CreateSteps() {
    return {
        Step<WaitForBattleStart>(),          Step<SpellsBattleTutorialSequence>(),     Step<WaitForSummaryReady>(),
        Step<SecondBattleSummaryTutorial>(), Report("onboarding_tutorial_armanents1"),
    };
}

} // namespace Kestrun
