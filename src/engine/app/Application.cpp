/*
 * Holds the one running application: its set-up, its frame loop and its teardown. The constructor
 * registers the services, and Run repeats RunFrame until a quit is requested. A frame runs the
 * world's updates and the phases in a fixed order, so listeners of a phase can rely on what came
 * before.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

std::filesystem::path ProgramFolder() {
    // SDL allocates the path, so SDL_free has to release it. Null means failure, and the current
    // folder is used instead.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

} // namespace

Application::Application(Settings given) : settings(std::move(given)) {
    if (current)
        throw std::logic_error("Another application is still running");
    current = this;

    if (settings.resourceFolder.empty())
        settings.resourceFolder = ProgramFolder() / "resources";
    if (!settings.clock)
        settings.clock = std::make_shared<SystemClock>();
    services.Put(ServiceKey<Clock>, settings.clock);
    Provide<RandomSource>(std::make_unique<SeededRandom>(settings.seed));
    Time::Start();
}

Application::~Application() {
    // Raised first, while the world, the services and the class-wide values still exist for the
    // listeners.
    Guarded([this] { OnQuit.Raise(); });
    shuttingDown = true;
    World::Current().DestroyEverything();
    Scheduler::Current().StopAll();
    // Destroying one value may use an AppWide, which makes its value anew, so clearing repeats
    // until both tables stay empty. The current application is reset only afterwards, because
    // AppWide reaches its table through it.
    while (!classWideValues.IsEmpty() || !services.IsEmpty()) {
        classWideValues.Clear();
        services.Clear();
    }
    current = nullptr;
}

void Application::ThrowNotRunning() {
    throw std::logic_error("No application is running");
}

void Application::RunFrame() {
    const double workBefore = ThreadSeconds();
    World& world = World::Current();
    Time::BeginFrame();

    Scenes::ApplyPendingLoads();
    RunPhase(FramePhase::Scenes);
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Services);

    // One frame may run several fixed steps, or none.
    while (Time::TakeFixedStep())
        world.FixedUpdate();
    world.Update();
    RunPhase(FramePhase::Update);

    Scheduler::Current().ResumeDueRoutines();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);

    world.LateUpdate();
    RunPhase(FramePhase::LateUpdate);

    // What was doomed during the updates is gone before layout and drawing.
    world.DestroyDoomed();
    RunPhase(FramePhase::Destruction);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    lastFrameWork = ThreadSeconds() - workBefore;
}

void Application::Run() {
    using std::chrono::steady_clock;
    auto nextFrame = steady_clock::now();
    while (!quitRequested) {
        RunFrame();
        // A late frame moves the schedule instead of being made up for by a burst.
        const auto frameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / targetFrameRate;
        // At 60 frames a second a frame has about 16.7 ms. After 4 ms of work the loop sleeps for
        // the rest; after 50 ms the planned time has passed, so the next frame starts at once and
        // the schedule counts from now.
        nextFrame = std::max(nextFrame + frameTime, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::RunPhase(FramePhase phase) {
    Guarded([&] { On(phase).Raise(); });
}

void ThrowMissingService(std::string_view name) {
    throw std::logic_error(fmt::format("The application was given no {}", name));
}

} // namespace Engine
