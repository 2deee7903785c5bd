/*
 * Tests how tutorial steps, sequences, triggers and the coordinator work together, without any
 * real tutorial. Small steps write into a shared list of notes, so the order of events can be
 * compared as a whole. A trigger starts a tutorial, its sequence runs steps until one has to wait,
 * and a raised game event ends that wait. The coordinator decides whether a tutorial may start,
 * and records those that do not repeat.
 */
#include "core/GameEvents.h"
#include "support/engine/ExpectedErrors.h"
#include "support/rules/RulesTest.h"
#include "tutorial/framework/TutorialsCoordinator.h"
#include "ui/windows/Window.h"

#include <stdexcept>

namespace Kestrun::Tutorial {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs its call and completes within Start, so consecutive steps of this kind all run inside one
// call. If the call throws, Complete is not reached and the step stays unfinished.
class CallStep final : public TutorialStep {
public:
    explicit CallStep(std::function<void()> call) : call(std::move(call)) {}

    void Start() override {
        call();
        Complete();
    }

private:
    std::function<void()> call;
};

/// Completes when told, as often as told.
class ManualStep final : public TutorialStep {
public:
    // Starting does nothing, and the using declaration makes Complete public, so the test alone
    // decides when and how often the step completes.
    void Start() override {}
    using TutorialStep::Complete;
};

class Script final : public TutorialSequence {
public:
    explicit Script(std::function<StepList()> create) : create(std::move(create)) {}

private:
    StepList CreateSteps() override { return create(); }

    std::function<StepList()> create;
};

/// Notes when its tutorial lets go of it.
class NotingTrigger final : public ITrigger {
public:
    // Keeps a reference, so the list of notes must outlive the trigger.
    explicit NotingTrigger(std::vector<std::string>& notes) : notes(notes) {}

    int Skip() const override { return 0; }
    void Register(Callback value) override { callback = std::move(value); }
    void UnRegister() override {
        callback = nullptr;
        notes.emplace_back("unregistered");
    }
    void Fire() const {
        // Before registration and after release there is no callback, and firing does nothing.
        if (callback)
            callback(Skip());
    }

private:
    std::vector<std::string>& notes;
    Callback callback;
};

struct PlainWindow : Window {
    PlainWindow() : Window(WindowPriority::Lowest) {}
};
// A subclass that adds nothing: it can be told from its base only by its exact type.
struct FancyWindow final : PlainWindow {};

class TutorialFrameworkTest : public RulesTest {
protected:
    TutorialFrameworkTest() { Start(); }

    // The text is moved into the closure, because the step runs after this call has returned.
    std::shared_ptr<TutorialStep> Note(std::string text) {
        return Step<CallStep>([this, text = std::move(text)] { notes.push_back(text); });
    }

    /// Notes its id, and then waits for a battle. It is triggered by the summary, and by the menu without its note.
    Tutorial& Add(const std::string& id, bool repeating = false) {
        // A start with skip 0 notes the id and then waits. The menu trigger skips 1, which leaves
        // only the wait.
        auto script = std::make_unique<Script>(
            [this, id] { return StepList{Note(id), Step<TutorialSequence::WaitForBattleStart>()}; });
        const TriggerList triggers{std::make_shared<ActionTrigger>(GameEvents::OnSummaryOpened, 0),
                                   std::make_shared<ActionTrigger>(GameEvents::OnMenuControllerStartBegin, 1)};
        auto tutorial = std::make_unique<Tutorial>(coordinator, std::move(script), triggers);
        // Taken before the pointer is moved away. Moving it leaves the tutorial at the same
        // address, so the reference holds for as long as the coordinator keeps the tutorial.
        Tutorial& added = *tutorial;
        // The condition reads the flag when it is asked, so a test can change it after adding the
        // tutorial.
        coordinator.AddTutorial({id, std::move(tutorial), [this] { return conditionsMet; }, repeating});
        return added;
    }

    std::vector<std::string> notes;
    bool conditionsMet = true;
    TutorialsCoordinator coordinator;
};

TEST_F(TutorialFrameworkTest, NestedSequencesRunInOrderAndOneEventEndsOnlyOneWait) {
    using Wait = TutorialSequence::WaitForMenuStart;
    const auto inner = [this] { return StepList{Note("b"), Step<Wait>()}; };
    Script outer([&] { return StepList{Note("a"), Step<Script>(inner), Note("c"), Step<Wait>(), Note("d")}; });
    // Added before the other listener but expected to be heard after it: the step's completion is
    // reported before the sequence's.
    outer.OnSequenceCompleted.AddListener([this] { notes.emplace_back("sequence"); });
    outer.OnCompleted.AddListener([this] { notes.emplace_back("step"); });

    outer.Start();
    EXPECT_THAT(notes, ElementsAre("a", "b"));
    // The first event ends the inner wait, which runs "c" and begins the outer wait while the
    // event is still being raised. That new wait must not take the same event. The second event
    // ends it, and the third finds nobody waiting.
    GameEvents::OnMenuControllerStartBegin.Raise();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c"));
    GameEvents::OnMenuControllerStartBegin.Raise();
    GameEvents::OnMenuControllerStartBegin.Raise();
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "d", "step", "sequence"));
}

TEST_F(TutorialFrameworkTest, AStepThatCompletesAgainDoesNotMoveItsSequenceOn) {
    const auto manual = std::make_shared<ManualStep>();
    Script script([&] { return StepList{manual, Note("a"), Step<TutorialSequence::WaitForMenuStart>(), Note("b")}; });
    script.Start();
    manual->Complete();
    // Were this second call counted, it would end the wait that the sequence has reached by now,
    // and "b" would be noted too early.
    manual->Complete();
    EXPECT_THAT(notes, ElementsAre("a"));
    GameEvents::OnMenuControllerStartBegin.Raise();
    EXPECT_THAT(notes, ElementsAre("a", "b"));
}

TEST_F(TutorialFrameworkTest, SkipDropsLeadingStepsAndMayDropThemAll) {
    Script script([this] { return StepList{Note("a"), Note("b"), Note("c")}; });
    script.OnSequenceCompleted.AddListener([this] { notes.emplace_back("end"); });
    // Skipping 2 of 3 steps leaves "c". Skipping 7 leaves none, yet the sequence still reports its
    // end, which explains the two ends in a row.
    for (const int skip : {2, 7}) {
        script.SetSkip(skip);
        script.Start();
    }
    EXPECT_THAT(notes, ElementsAre("c", "end", "end"));
}

TEST_F(TutorialFrameworkTest, AStepThatCannotStartIsLoggedAndStopsItsSequence) {
    // Declared before the script starts, so that the logged error is expected and counted.
    const ExpectedErrors errors("no such die");
    const auto fail = [] { throw std::runtime_error("no such die"); };
    Script script([&] { return StepList{Note("a"), Step<CallStep>(fail), Note("b")}; });
    // The exception does not leave this call. It is logged once, and "b" is never reached.
    script.Start();
    EXPECT_THAT(notes, ElementsAre("a"));
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(TutorialFrameworkTest, TutorialsWaitForTheirConditionsRunTogetherAndAreRecordedOnce) {
    Add("First");
    Add("Second");
    std::vector<bool> progress;
    coordinator.OnTutorialInProgressChanged.AddListener([&](bool running) { progress.push_back(running); });

    conditionsMet = false;
    // A trigger that comes while the conditions fail is not used up, as the same event starts both
    // tutorials below.
    GameEvents::OnSummaryOpened.Raise();
    EXPECT_THAT(notes, IsEmpty());

    conditionsMet = true;
    GameEvents::OnSummaryOpened.Raise();
    // Both tutorials are waiting for a battle, so their second trigger must neither start them
    // again nor end the wait.
    GameEvents::OnMenuControllerStartBegin.Raise();
    EXPECT_FALSE(coordinator.IsAnyOfSequencesCompleted({"First", "Second"}));
    GameEvents::OnGameplayReady.Raise();
    // Both are complete by now, and a further trigger must not run them again.
    GameEvents::OnSummaryOpened.Raise();

    EXPECT_THAT(notes, ElementsAre("First", "Second"));
    // Each start reports true. When the first tutorial ends the other is still running, so that
    // reports true as well, and only the last end reports false.
    EXPECT_THAT(progress, ElementsAre(true, true, true, false));
    EXPECT_TRUE(coordinator.AllTutorialsCompleted());
    Restart();
    EXPECT_TRUE(coordinator.AreAllOfSequencesCompleted({"First", "Second"}));
}

TEST_F(TutorialFrameworkTest, ARepeatingTutorialCompletesOncePerRunAndIsNeverRecorded) {
    int completions = 0;
    Add("Rule", /*repeating=*/true).OnCompleted.AddListener([&] { ++completions; });
    // The summary starts the first run and the menu the second. Each waits until gameplay is
    // ready, which completes it and frees it for the next trigger.
    for (const auto* trigger : {&GameEvents::OnSummaryOpened, &GameEvents::OnMenuControllerStartBegin}) {
        trigger->Raise();
        GameEvents::OnGameplayReady.Raise();
    }
    EXPECT_THAT(notes, ElementsAre("Rule")) << "The second trigger skips the note";
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(coordinator.AnyTutorialInProgress());
    // Two completed runs still leave no record, so the coordinator does not count the tutorial as
    // done.
    EXPECT_FALSE(coordinator.AllTutorialsCompleted());
}

TEST_F(TutorialFrameworkTest, ATutorialLetsGoOfItsTriggersOnlyOnceItsSequenceHasStarted) {
    const auto trigger = std::make_shared<NotingTrigger>(notes);
    // Both steps complete as soon as they start, so the whole sequence runs inside the first Fire.
    // The release is noted after them, and the second Fire adds nothing.
    auto script = std::make_unique<Script>([this] { return StepList{Note("step"), Note("another step")}; });
    auto tutorial = std::make_unique<Tutorial>(coordinator, std::move(script), TriggerList{trigger});
    tutorial->OnStarted.AddListener([this] { notes.emplace_back("started"); });
    coordinator.AddTutorial({"Once", std::move(tutorial), [] { return true; }});

    trigger->Fire();
    trigger->Fire();
    EXPECT_THAT(notes, ElementsAre("started", "step", "another step", "unregistered"));
}

TEST_F(TutorialFrameworkTest, PreferencesCompleteOneTutorialOrSwitchAllOff) {
    Add("FirstBattle");
    Prefs().SetInt("v1.6_tutorial_step_FirstBattle", 1);
    EXPECT_TRUE(coordinator.IsTutorialCompleted("FirstBattle"));
    // A stored 1 means completed, but 2 does not: other values must not pass as completion.
    Prefs().SetInt("v1.6_tutorial_step_FirstBattle", 2);
    EXPECT_FALSE(coordinator.AllTutorialsCompleted());

    // The switch keeps a triggered tutorial from starting and makes all count as completed,
    // although the stored value is still 2.
    Prefs().SetInt("skip_tutorial", 1);
    GameEvents::OnSummaryOpened.Raise();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(coordinator.AllTutorialsCompleted());
}

TEST_F(TutorialFrameworkTest, AWindowTriggerFiresForItsExactClassOnly) {
    AppEvent<Window&> closed;
    ActionWindowTrigger trigger(closed, typeid(PlainWindow), 3);
    std::vector<int> skips;
    trigger.Register([&](int skip) { skips.push_back(skip); });
    PlainWindow plain;
    FancyWindow fancy;
    // The subclass is raised first and must be ignored. The exact class then passes on the
    // trigger's skip of 3, and after UnRegister the same window has no effect, which leaves a
    // single entry.
    closed.Raise(fancy);
    closed.Raise(plain);
    trigger.UnRegister();
    closed.Raise(plain);
    EXPECT_THAT(skips, ElementsAre(3));
}

} // namespace
} // namespace Kestrun::Tutorial
