#include "engine/app/AppWide.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

namespace Engine {
namespace {

AppWide<std::string> trace;

std::string TakeTrace() {
    return std::exchange(*trace, {});
}

/// Writes its callbacks into the trace, and runs a hook in one of them.
class Probe : public Component {
public:
    std::string hookAt;
    std::function<void()> hook;

    void Listen(Event<>& event) {
        subscriptions += event.Subscribe([this] { Note("heard"); });
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        *trace += GetNode().Name() + '.' + callback + ' ';
        if (callback == hookAt)
            hook();
    }
};

Node& BuildPair(Node& parent) {
    Node& outer = parent.AddChild("a");
    outer.Add<Probe>();
    outer.AddChild("b").Add<Probe>();
    return outer;
}

using Lifecycle = AppTest;

TEST_F(Lifecycle, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Node> pair = Instantiate(BuildPair, root);
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");

    pair->Destroy();
    EXPECT_TRUE(pair);
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(pair);
    EXPECT_THROW(pair->Name(), std::logic_error);
}

/// Leaves every per-frame callback to the default.
class Still : public Component {
    void OnStart() override { *trace += "still.start "; }
};

/// A kind of it that does update.
class Stirring final : public Still {
    void OnUpdate() override { *trace += "stirring.update "; }
};

// Which callbacks a class overrides is learned from the first of its kind, and taken for the later ones of that class
// alone, not for classes derived from it.
TEST_F(Lifecycle, LaterComponentsOfAClassThatDoesNotUpdateStartAndClassesDerivedFromItStillUpdate) {
    root.AddChild("first").Add<Still>();
    app.Step();
    EXPECT_EQ(TakeTrace(), "still.start ");

    root.AddChild("second").Add<Still>();
    root.AddChild("derived").Add<Stirring>();
    root.AddChild("third").Add<Still>();
    app.Step();
    EXPECT_EQ(TakeTrace(), "still.start still.start still.start stirring.update ");
    app.Step();
    EXPECT_EQ(TakeTrace(), "stirring.update ");
}

/// Overrides no callback at all.
class Quiet : public Component {};

/// A kind of it that starts.
class Starting final : public Quiet {
    void OnStart() override { *trace += "starting.start "; }
};

/// Updates, but does nothing on starting.
class Ticking final : public Component {
    void OnUpdate() override { *trace += "ticking.update "; }
};

// Whether a class does anything on starting is learned with its per-frame callbacks, and a class that does nothing in
// any of them need not wait to start. That holds for the class alone, and not for one that updates.
TEST_F(Lifecycle, LaterComponentsOfAClassThatDoesNothingOnStartingStillUpdateAndClassesDerivedFromItStillStart) {
    root.AddChild("first").Add<Quiet>();
    root.AddChild("first").Add<Ticking>();
    app.Step();
    EXPECT_EQ(TakeTrace(), "ticking.update ");

    Node& page = root.AddChild("page");
    page.SetActive(false);
    const Ref<Quiet> quiet = page.AddChild("quiet").Add<Quiet>();
    page.AddChild("derived").Add<Starting>();
    page.AddChild("second").Add<Ticking>();
    page.AddChild("a").Add<Probe>();
    page.SetActive(true);
    EXPECT_TRUE(quiet->IsActiveAndEnabled());
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
    app.Step();
    EXPECT_EQ(TakeTrace(), "starting.start a.start ticking.update ticking.update a.update a.late ");

    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    quiet->DestroyComponent();
    app.Step();
    EXPECT_EQ(TakeTrace(), "ticking.update ticking.update a.update a.late ");
    EXPECT_FALSE(quiet);
}

// The per-frame lists close up behind what goes: what a callback destroys, before or after its own turn, and what
// leaves a callback to the default.
TEST_F(Lifecycle, UpdatesGoOnInOrderWhenACallbackDestroysOthersBeforeAndAfterIt) {
    std::vector<Node*> nodes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        nodes.push_back(&root.AddChild(name));
        nodes.back()->Add<Probe>();
        nodes.back()->Add<Quiet>();
    }
    auto& killer = *nodes[3]->Get<Probe>();
    killer.hookAt = "update";
    killer.hook = [&] {
        killer.hookAt.clear();
        nodes[1]->DestroyImmediately();
        nodes[4]->DestroyImmediately();
    };
    TakeTrace();
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start c.start d.start e.start a.update b.update c.update d.update b.disable "
                           "b.destroy e.disable e.destroy a.late c.late d.late ");
    for (int frame = 0; frame < 2; ++frame) {
        app.Step();
        EXPECT_EQ(TakeTrace(), "a.update c.update d.update a.late c.late d.late ");
    }
}

TEST_F(Lifecycle, NothingWakesUnderAnInactiveParent) {
    root.SetActive(false);
    Instantiate(BuildPair, root).Child(0).Destroy();
    app.Step();
    EXPECT_EQ(TakeTrace(), "");

    root.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.create a.enable ");
}

TEST_F(Lifecycle, ComponentThatHidesItselfWhileBeingEnabledKeepsNoSubscription) {
    Event<> event;
    Instantiate(
        [&](Node& parent) -> Probe& {
            auto& probe = parent.AddChild("a").Add<Probe>();
            probe.hookAt = "enable";
            probe.hook = [&] {
                probe.SetActive(false);
                probe.Listen(event);
            };
            return probe;
        },
        root);
    event.Raise();
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.disable ");
}

// A callback that switches nodes while a subtree wakes or sleeps runs a waking of its own, which must leave the one
// that called it to finish.
TEST_F(Lifecycle, NodesSwitchedByACallbackWhileASubtreeWakesOrSleepsLeaveTheRestOfItToFinish) {
    Node& page = root.AddChild("page");
    page.SetActive(false);
    auto& first = page.AddChild("a").Add<Probe>();
    page.AddChild("b").Add<Probe>();
    page.AddChild("c").Add<Probe>();
    // More than the waking page, so that it would overrun a list shared with it.
    Node& other = root.AddChild("other");
    other.SetActive(false);
    for (const char* name : {"x", "y", "z", "w"})
        other.AddChild(name).Add<Probe>();
    first.hookAt = "enable";
    first.hook = [&] {
        other.SetActive(true);
        page.Child(2).SetActive(false);
    };

    page.SetActive(true);
    EXPECT_EQ(
        TakeTrace(),
        "a.create b.create c.create a.enable x.create y.create z.create w.create x.enable y.enable z.enable w.enable "
        "b.enable ");

    first.hookAt = "disable";
    first.hook = [&] { other.SetActive(false); };
    page.Child(2).SetActive(true);
    page.SetActive(false);
    EXPECT_EQ(TakeTrace(), "c.enable a.disable x.disable y.disable z.disable w.disable b.disable c.disable ");
}

// Each component starts once, where it was first enabled among those waiting, if it is still enabled then; one
// enabled by an `OnStart` starts in the same pass.
TEST_F(Lifecycle, ComponentsStartOnceInTheOrderInWhichTheyWereEnabledUnlessAsleepOrGone) {
    Node& page = root.AddChild("page");
    for (const char* name : {"a", "b", "c", "d"})
        page.AddChild(name).Add<Probe>();
    Node& asleep = page.Child(1);
    Node& gone = page.Child(2);
    auto& last = *page.Child(3).Get<Probe>();
    last.hookAt = "start";
    last.hook = [&] { asleep.SetActive(true); };
    TakeTrace();

    page.Child(0).SetActive(false);
    page.Child(0).SetActive(true);
    asleep.SetActive(false);
    gone.DestroyImmediately();
    TakeTrace();
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.start d.start b.enable b.start a.update d.update b.update a.late d.late b.late ");
}

TEST_F(Lifecycle, ComponentDestroyedWhileWaitingToStartNeverStartsAlsoOnceItsMemoryIsFreed) {
    Node& doomed = root.AddChild("a");
    auto& dying = doomed.Add<Probe>();
    Node& late = root.AddChild("y");
    late.SetActive(false);
    late.Add<Probe>();
    app.Step();
    TakeTrace();

    // It wakes and dies while the frame's destruction goes on, which frees it before the next frame's starts.
    dying.hookAt = "destroy";
    dying.hook = [&] {
        late.SetActive(true);
        late.DestroyImmediately();
    };
    doomed.Destroy();
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.update a.late a.disable a.destroy y.create y.enable y.disable y.destroy ");
    app.Step();
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Lifecycle, ComponentMayDestroyItsNodeAtOnceOrThrowWithoutHarmingOthers) {
    Node& pair = Instantiate(BuildPair, root);
    auto& other = root.AddChild("c").Add<Probe>();
    app.Step();
    TakeTrace();
    pair.Get<Probe>()->hookAt = other.hookAt = "update";
    pair.Get<Probe>()->hook = [&] { pair.DestroyImmediately(); };
    other.hook = [] { throw std::runtime_error("tripped"); };

    const ExpectedErrors errors("tripped");
    app.Step();
    EXPECT_EQ(TakeTrace(), "a.update a.disable b.disable a.destroy b.destroy c.update c.late ");
}

TEST_F(Lifecycle, NodeMovedOutOfADyingSubtreeBeforeItsTurnSurvivesWholeAndOneMovedInDies) {
    Node& doomed = root.AddChild("a");
    auto& first = doomed.Add<Probe>();
    Node& rescued = doomed.AddChild("b");
    rescued.Add<Probe>();
    Node& late = doomed.AddChild("c");
    auto& last = late.Add<Probe>();
    Node& newcomer = root.AddChild("x");
    newcomer.Add<Probe>();
    app.Step();
    TakeTrace();

    first.hookAt = last.hookAt = "destroy";
    first.hook = [&] {
        rescued.SetParent(root);
        newcomer.SetParent(doomed);
    };
    last.hook = [&] { late.SetParent(root); };
    const Ref<Node> survivor = rescued;
    const Ref<Node> lost = late;
    const Ref<Node> gone = newcomer;
    doomed.DestroyImmediately();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable c.disable a.destroy b.enable x.disable c.destroy x.destroy ");

    app.Step();
    EXPECT_EQ(TakeTrace(), "b.update b.late ");
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->Parent(), &root);
    EXPECT_TRUE(survivor->Get<Probe>()->IsActiveAndEnabled());
    EXPECT_FALSE(lost);
    EXPECT_FALSE(gone);
}

TEST_F(Lifecycle, WhatIsAddedToADestroyedNodeNeverRuns) {
    Node& node = root.AddChild("a");
    node.DestroyImmediately();
    for (Node* place : {&node, &node.AddChild("b")})
        place->Add<Probe>().CallLater(0.1f, [] { *trace += "called"; });
    Node& moved = root.AddChild("m");
    const Ref<Probe> probe = moved.Add<Probe>();
    EXPECT_EQ(TakeTrace(), "m.create m.enable ");
    moved.SetParent(node);
    EXPECT_EQ(TakeTrace(), "m.disable m.destroy ");
    EXPECT_FALSE(probe);
    app.RunFor(0.2);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Lifecycle, SceneLoadReplacesScenesNextFrameButSparesWhatIsKept) {
    Scenes::Define("First", BuildPair);
    Scenes::Define("Second", [](Node& scene) { scene.AddChild("c").Add<Probe>(); });
    Scenes::Load("First");
    EXPECT_FALSE(Scenes::Find("First"));
    app.Step();
    Scenes::Find("First")->Find("b")->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Second");
    load->allowActivation = false;
    load->OnCompleted.AddListener([] { *trace += "done "; });
    app.RunFrames(5);
    EXPECT_FALSE(load->isDone);

    TakeTrace();
    load->allowActivation = true;
    app.Step();
    EXPECT_THAT(TakeTrace(), testing::StartsWith("a.disable a.destroy c.create c.enable done c.start b.update"));
}

TEST_F(Lifecycle, RectanglesFollowTheScreenAndSurviveReparenting) {
    Node& band = root.AddChild("Band", Anchor::TopBand(200).Inset(40, 10, 20, 0));
    Node& badge = band.AddChild("Badge", Anchor::Right(100, 50).At(-10, 0).Pivot(0.5f, 0.5f));
    Screen::SetHeight(2340);
    EXPECT_EQ(band.WorldRect(), (Rect{{40, 2140}, {1060, 2330}}));
    const Rect expected{{950, 2210}, {1050, 2260}};
    EXPECT_EQ(badge.WorldRect(), expected);

    Node& zoomed = root.AddChild("Zoomed", Anchor::Centre(10, 10));
    zoomed.SetScale(2.f);
    badge.SetParent(zoomed, KeepWorldPosition::Yes);
    EXPECT_EQ(badge.WorldRect(), expected);
}

TEST(Application, SecondRunInOneProcessStartsFromNothing) {
    static AppEvent<> bell;
    for (int run = 0; run < 2; ++run) {
        SteppedApplication app;
        EXPECT_EQ(*trace, "");
        EXPECT_FALSE(bell.HasListeners());
        EXPECT_EQ(World::Current().Lasting().ChildCount(), 0);

        Instantiate(BuildPair, World::Current().Lasting());
        bell.Get().AddListener([] {});
        app.Step();
    }
}

} // namespace
} // namespace Engine
