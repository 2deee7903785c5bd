/*
 * Tests the life cycle of the singleton bases through one small type for each kind: registered by
 * a scene, made on demand, held as a plain object or loaded as an asset. The tests create,
 * duplicate and destroy instances and step the application in between, because destruction of
 * nodes and duplicates shows only after a step. Weak references held across those steps tell
 * whether the old object is gone.
 */
#include "core/singletons/Singleton.h"

#include "core/Controller.h"
#include "core/DestroyObject.h"
#include "core/singletons/ComponentSingleton.h"
#include "core/singletons/PureSingleton.h"
#include "core/singletons/SingletonAsset.h"
#include "engine/scene/Scenes.h"
#include "support/engine/AppTest.h"

namespace Kestrun {
namespace {

struct Referee : Core::Controller<Referee> {
    void OnAwake() override { awake = true; }
    bool awake = false;
};

struct Porter : Havlo::Singleton<Porter> {
    static constexpr Havlo::TemplateAttribute ObjectTemplate{"Staff/Porter"};
};

struct Cook : ComponentManager<Cook> {
    using ComponentManager::DoInit;
};

struct Scribe : PureManager<Scribe> {
    void Init() override { CompleteInit(); }
};

struct Ledger : Havlo::SingletonAsset<Ledger> {};

using Singletons = AppTest;

TEST_F(Singletons, DuplicateDestroysItselfAndEachSceneRegistersItsOwnController) {
    Scenes::Define("Match", [](Node& scene) { scene.AddChild("Referee").Add<Referee>(); });
    Scenes::Load("Match");
    app.Step();
    const Ref<Referee> first = Referee::Instance();

    const Ref<Referee> duplicate = root.AddChild("Duplicate").Add<Referee>();
    // The duplicate never reaches OnAwake. It lives until the next step, after which the reference
    // reads as empty.
    EXPECT_FALSE(duplicate->awake);
    app.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Referee::Instance(), first);

    // Loading the scene again destroys the old controller, and the new one must then be able to
    // register and wake.
    Scenes::Load("Match");
    app.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Referee::Instance()->awake);

    Scenes::Unload("Match");
    app.Step();
    EXPECT_FALSE(Referee::HasInstance());
}

TEST_F(Singletons, OnDemandOnesComeFromTheirTemplateAndAreNeverMadeTwice) {
    NamedTemplates::Define(
        "Staff/Porter", [](Node& parent) -> Node& { return parent.AddChild("FromTemplate").Add<Porter>().GetNode(); });
    EXPECT_EQ(Porter::Instance()->GetNode().Name(), "FromTemplate");
    EXPECT_EQ(Cook::Instance()->GetNode().Path(), "Lasting/PersistentAnchor/.Cook");

    // Once an on-demand instance has been destroyed, Instance() returns null instead of building
    // another.
    Porter::Instance()->GetNode().Destroy();
    Cook::Instance()->GetNode().Destroy();
    app.Step();
    EXPECT_FALSE(Porter::Instance());
    EXPECT_FALSE(Cook::Instance());
}

TEST_F(Singletons, MissingTemplateOrAssetGivesAPlainOne) {
    EXPECT_EQ(Porter::Instance()->GetNode().Name(), "Porter");
    {
        // Constructing an asset makes it the instance. When it leaves this scope, Instance() must
        // stop referring to it and supply a live one.
        const Ledger loaded;
        EXPECT_EQ(&Ledger::Instance(), &loaded);
    }
    EXPECT_FALSE(Ledger::Instance().IsDestroyed());
}

TEST_F(Singletons, CallbacksForInitialisationRunExactlyOnce) {
    std::string heard;
    const Subscription early = Cook::Instance()->EventInitFinished([&] { heard += 'a'; });
    Scribe::Instance().DoAfterInit([&] { heard += 'b'; });
    Scribe::Instance().DoAfterInit([&] { heard += 'c'; });
    // Both kinds are initialised twice, yet 'a', 'b' and 'c' are heard once each. Callbacks added
    // afterwards run at once, which appends 'd' and 'e'.
    for (int round = 0; round < 2; ++round) {
        Cook::Instance()->DoInit();
        Scribe::Instance().Init();
    }
    const Subscription late = Cook::Instance()->EventInitFinished([&] { heard += 'd'; });
    Scribe::Instance().DoAfterInit([&] { heard += 'e'; });
    EXPECT_EQ(heard, "abcde");
}

TEST_F(Singletons, DestroyObjectCountsFromItsLastActivation) {
    const Ref<DestroyObject> object = root.AddChild("Brief").Add<DestroyObject>();
    app.RunFor(3);
    // Reactivation restarts the count. The object lasts 4.9 more seconds and goes at 5; counted
    // from its creation, it would have gone after only 2 more.
    object->SetActive(false);
    object->SetActive(true);
    app.RunFor(4.9);
    EXPECT_TRUE(object);
    app.RunFor(0.1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Kestrun
