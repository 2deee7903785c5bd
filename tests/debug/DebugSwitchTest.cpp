/*
 * Checks who may switch debugging on and what the debug parts do in each case. Driver starts a
 * game with the tools off, on, or left to the build option, and the tests then look for debug
 * components in the whole scene tree or follow their nodes as the settings switch changes. The
 * crash tests first record the requests through a substitute trigger, then let the local one end a
 * process.
 */
#include "debug/Crasher.h"
#include "debug/DebugElement.h"
#include "debug/DebugFullscreenButton.h"
#include "debug/DebugLayouts.h"
#include "debug/window/DebugButton.h"
#include "debug/window/DebugWindow.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/local/LocalCrashTrigger.h"
#include "playtest/driver/Driver.h"
#include "ui/settings/BttnEnableDebug.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Kestrun {
namespace {

using Platform::CrashKind;
using Playtest::Driver;
using testing::ElementsAre;

template <class T>
bool Exists() {
    // Inactive nodes are searched too, so a debug part that is merely hidden still counts as
    // present.
    return World::Current().Root().GetInChildren<T>(IncludeInactive::Yes) != nullptr;
}

/// Asks the build folder, so that the answer does not come from the code under test.
bool IsOptionOn() {
    std::ifstream cache(Application::Current().ResourceFolder() / ".." / "CMakeCache.txt");
    for (std::string line; std::getline(cache, line);) {
        // The colon ends the name, so an option with a longer name does not match. An entry such
        // as KESTRUN_DEBUG_TOOLS:BOOL=ON gives true, and a cache without the entry throws instead
        // of passing for off.
        if (line.starts_with("KESTRUN_DEBUG_TOOLS:"))
            return line.ends_with("=ON");
    }
    throw std::runtime_error("The build has no such option.");
}

TEST(DebugSwitch, OnlyTheBuildOptionAllowsDebugging) {
    // With nullopt the driver does not choose, so the build option decides. Even where debugging
    // is allowed, it is not shown at first.
    const Driver game({.debugTools = std::nullopt});
    EXPECT_EQ(DebugManager::DebugEnabled(), IsOptionOn());
    EXPECT_FALSE(DebugManager::ShowDebug());
}

TEST(DebugSwitch, ANormalBuildHasNoWayIn) {
    const Driver game;
    std::vector<bool> notices;
    const auto token = DebugManager::OnShowDebugChanged.Subscribe([&](bool show) { notices.push_back(show); });
    game.ReachMenu();
    DebugManager::SetShowDebug(true);
    EXPECT_FALSE(DebugManager::ShowDebug());
    DebugManager::SetShowDebug(false);
    // The refused request for true sends no notice. The request for false sends one, although
    // nothing was showing before.
    EXPECT_THAT(notices, ElementsAre(false));

    game.TapWhenReady("SettingsButton");
    game.Until("MusicSwitch");
    EXPECT_FALSE(Exists<BttnEnableDebug>() || Exists<DebugElement>());
    EXPECT_FALSE(Exists<Debugs::DebugButton>() || Exists<Debugs::ImmediateGui>());

    Node& stray = Scenes::TopLevel().AddChild("Stray");
    // A switch that ends up in a normal build regardless must turn its own node off.
    stray.Add<BttnEnableDebug>();
    game.Wait(0.1);
    EXPECT_FALSE(stray.IsActiveSelf());

    game.StartBattle({});
    EXPECT_FALSE(Exists<DebugElement>());
}

TEST(DebugSwitch, ElementsFollowTheSettingsSwitchOnceTheyHaveStarted) {
    const Driver game({.debugTools = true});
    game.ReachMenu();
    Node& started = Scenes::TopLevel().AddChild("Started");
    started.Add<DebugElement>();
    Node& dormant = Scenes::TopLevel().AddChild("Dormant");
    // The node is inactive before the element is added, so the element does not start and the
    // switch has no hold on it later.
    dormant.SetActive(false);
    dormant.Add<DebugElement>();
    Node& later = Scenes::TopLevel().AddChild("Later");
    later.Add<DebugElement>();
    game.TapWhenReady("SettingsButton");
    EXPECT_FALSE(started.IsActiveSelf() || later.IsActiveSelf());

    game.TapWhenReady("DebugSwitch");
    EXPECT_TRUE(started.IsActiveSelf() && later.IsActiveSelf());
    EXPECT_FALSE(dormant.IsActiveSelf());

    // The next switch must pass over the destroyed element and still reach the one that is left.
    started.Destroy();
    game.TapWhenReady("DebugSwitch");
    EXPECT_FALSE(later.IsActiveSelf());
}

TEST(DebugSwitch, TheDebugButtonTakesItsLayerAndTheWindowAwayAsItIsMadeEvenWhenDebuggingIsAllowed) {
    const Driver game({.debugTools = true});
    game.ReachMenu();
    // Confirms that debugging is allowed, so the missing button and window cannot be put down to
    // the tools being off.
    EXPECT_TRUE(DebugManager::DebugEnabled());
    EXPECT_FALSE(Exists<Debugs::DebugButton>() || Exists<Debugs::DebugWindow>());

    Node& holder = Scenes::TopLevel().AddChild("Holder");
    World::Current().Build([&holder] { BuildDebugTools(holder, "StartScene"); });
    EXPECT_EQ(holder.Find("DebugTools"), nullptr);
}

TEST(DebugSwitch, TheFullscreenButtonGoesWhenPressedAndTakesThatTouch) {
    const Driver game;
    game.ReachMenu();
    // The place is taken before the cover exists. The later tap there would open the settings if
    // the cover let it through.
    const Vec2 settings = game.Until("SettingsButton").WorldRect().Centre();
    const Ref<Debugs::DebugFullscreenButton> button =
        Scenes::TopLevel().AddChild("Cover").Add<Debugs::DebugFullscreenButton>();
    game.Wait(0.1);
    EXPECT_EQ(button->Cells().at(0).text, "Click me");
    game.Tap(settings);
    game.Wait(0.5);
    // The reference turns false once its component is destroyed.
    EXPECT_FALSE(button);
    EXPECT_FALSE(game.Sees("SettingsWindow"));
}

TEST(Crasher, AsksThePlatformForEachKindOfCrash) {
    struct Recorder final : Platform::ICrashTrigger {
        void ForceCrash(CrashKind kind) override { kinds.push_back(kind); }
        std::vector<CrashKind> kinds;
    };
    const Driver game;
    // With the recorder in place of the real trigger, the five calls leave a list and the process
    // goes on.
    const auto& recorder = Driver::App().Provide<Platform::ICrashTrigger>(std::make_unique<Recorder>());
    Crasher::ForceCrashAccessViolation();
    Crasher::ForceCrashFatalError();
    Crasher::ForceCrashAbort();
    Crasher::ForceCrashPureVirtualFunction();
    Crasher::ForceCrashRuntimeAbort();
    using enum CrashKind;
    EXPECT_THAT(recorder.kinds, ElementsAre(AccessViolation, FatalError, Abort, PureVirtualFunction, RuntimeAbort));
}

TEST(CrasherDeathTest, TheLocalTriggerEndsTheProcess) {
    Platform::LocalCrashTrigger trigger;
    EXPECT_DEATH(trigger.ForceCrash(CrashKind::FatalError), "Forced fatal error");
    // EXPECT_DEATH runs the call in a child process and searches its error output. The first
    // letter is left out because runtimes differ in writing "pure" or "Pure".
    EXPECT_DEATH(trigger.ForceCrash(CrashKind::PureVirtualFunction), "ure virtual");
}

} // namespace
} // namespace Kestrun
