#include "app/Game.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/input/SystemEvents.h"
#include "engine/render/Display.h"
#include "engine/time/Time.h"
#include "playtest/driver/Driver.h"
#include "playtest/hands/Sight.h"
#include "playtest/hands/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace Kestrun {
namespace {

using Playtest::Driver;
using std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// That of a desktop 1080 pixels high.
constexpr Pixels WindowSize{540, 960};
constexpr double IdleSeconds = 5.0;

/// Without a display the window has the software renderer, and the sound plays into nothing; both can be overridden.
void UseSoftwareWindow() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

/// Answers the age gate and sees the menu, so that the next start is that of a returning player.
void PlayFirstTime(const std::filesystem::path& dataFolder) {
    const Driver game({.dataFolder = dataFolder});
    game.ReachMenu();
    game.Wait(4);
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game as the program runs it: the system's clock, a window, sound, and the main loop with its sleeps.
class WindowedGame {
public:
    explicit WindowedGame(const std::filesystem::path& dataFolder) : app({.dataFolder = dataFolder}) {
        App::Launch(app);
        display = &app.Provide<Display>(std::make_unique<Display>(
            Display::Windowed{.title = App::GameName, .icon = Sprite("app/icon"), .size = WindowSize}));
        app.Provide<SystemEvents>(std::make_unique<SystemEvents>(*display));
        app.Provide<IAudioDevice>(OpenSdlAudioDevice(app.ResourceFolder()));
    }

    /// Runs the main loop until each of the stages has held at the start of a frame, in turn.
    void Run(std::vector<std::function<bool()>> stages) {
        auto stage = stages.begin();
        const Subscription check = app.On(FramePhase::Update).Subscribe([&] {
            if (stage == stages.end() || !(*stage)())
                return;
            ++stage;
            if (stage == stages.end())
                app.Quit();
        });
        app.Run();
    }

    Application& App() { return app; }
    const Display& Window() const { return *display; }

private:
    Application app;
    Display* display = nullptr;
};

/// In the menu, with a tab that a touch would reach.
bool TakesTouches() {
    if (!Driver::IsInMenu())
        return false;
    const Playtest::Sight sight;
    const Node* tab = sight.Find("ShopTab");
    return tab && !sight.IsCovered(*tab);
}

/// From the construction of the application to a menu that takes touches, for a returning player, in the real main
/// loop with its window. The frames include the waits for the services, each of which answers in a later frame, and
/// the processor time is that of every thread.
void StartUp(benchmark::State& state) {
    UseSoftwareWindow();
    const Playtest::TempFolder folder;
    PlayFirstTime(folder.Path());
    for ([[maybe_unused]] auto iteration : state) {
        const double processorBefore = ProcessorSeconds();
        const auto start = steady_clock::now();
        WindowedGame game(folder.Path());
        game.Run({TakesTouches});
        state.SetIterationTime(std::chrono::duration<double>(steady_clock::now() - start).count());
        state.counters["frames"] = static_cast<double>(Time::FrameCount());
        state.counters["processor_ms"] = (ProcessorSeconds() - processorBefore) * 1e3;
    }
}
BENCHMARK(StartUp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// What the program itself takes to load, start its libraries and exit, before the game begins.
void ProgramLoading(benchmark::State& state) {
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kestrun").string();
    std::string option = "--version";
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
    posix_spawn_file_actions_t quiet{};
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for ([[maybe_unused]] auto iteration : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0)
            throw std::runtime_error("Cannot run " + program);
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(ProgramLoading)->Unit(benchmark::kMillisecond);

/// The menu left alone: the processor time of all threads for each second that passes, and the frames shown.
/// Minimised, the window should show none.
void IdleMenu(benchmark::State& state, bool minimised) {
    UseSoftwareWindow();
    const Playtest::TempFolder folder;
    PlayFirstTime(folder.Path());
    for ([[maybe_unused]] auto iteration : state) {
        WindowedGame game(folder.Path());
        steady_clock::time_point mark;
        const auto markNow = [&] {
            mark = steady_clock::now();
            return true;
        };
        const auto secondsSinceMark = [&] { return std::chrono::duration<double>(steady_clock::now() - mark).count(); };
        std::int64_t framesBefore = 0;
        std::int64_t shownBefore = 0;
        double processorBefore = 0;
        game.Run({[&] { return TakesTouches() && markNow(); },
                  // The menu's entrance plays out before it counts as idle.
                  [&] { return secondsSinceMark() >= 2.0; },
                  [&] {
                      if (minimised)
                          game.App().OnPause.Raise(true);
                      framesBefore = Time::FrameCount();
                      shownBefore = game.Window().FramesShown();
                      processorBefore = ProcessorSeconds();
                      return markNow();
                  },
                  [&] { return secondsSinceMark() >= IdleSeconds; }});
        const double seconds = secondsSinceMark();

        state.SetIterationTime(seconds);
        state.counters["processor_share"] = (ProcessorSeconds() - processorBefore) / seconds;
        state.counters["frames_per_s"] = static_cast<double>(Time::FrameCount() - framesBefore) / seconds;
        state.counters["shown_per_s"] = static_cast<double>(game.Window().FramesShown() - shownBefore) / seconds;
    }
}
BENCHMARK_CAPTURE(IdleMenu, shown, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleMenu, minimised, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Kestrun
