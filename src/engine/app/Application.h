#pragma once

#include "engine/app/SlotTable.h"
#include "engine/base/TypeName.h"
#include "engine/events/Event.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Clock;

/// The steps of a frame, in order.
enum class FramePhase { Scenes, Input, Services, Update, Routines, Tweens, LateUpdate, Destruction, Layout, Draw };

/// Owns everything that changes while the game runs: the scenes, the services handed to it, and all class-wide
/// state. One exists at a time, and the next one starts from nothing. Main thread only.
class Application {
public:
    struct Settings {
        /// The system's clock when none is given.
        std::shared_ptr<Clock> clock;
        std::uint64_t seed = 1;
        /// Where the player's files go.
        std::filesystem::path dataFolder;
        /// "resources" beside the program when empty.
        std::filesystem::path resourceFolder;
        std::string version = "1.0.0";
    };

    explicit Application(Settings settings);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() {
        if (!current) [[unlikely]]
            ThrowNotRunning();
        return *current;
    }

    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }
    const std::filesystem::path& ResourceFolder() const { return settings.resourceFolder; }
    const std::string& Version() const { return settings.version; }

    /// Hands in a service, which `Service<Interface>()` then reaches. It replaces an earlier one.
    template <class Interface, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        services.Put(ServiceKey<Interface>, std::shared_ptr<Interface>(std::move(service)));
        return provided;
    }

    template <class Interface>
    Interface* FindService() const {
        return static_cast<Interface*>(services.Find(ServiceKey<Interface>));
    }

    /// Raised once a frame, after the core's own work of that phase.
    Event<>& On(FramePhase phase) { return phases.at(static_cast<std::size_t>(phase)); }

    void RunFrame();
    /// The processor time that the main thread spent on the whole of the last frame, in seconds.
    double LastFrameWork() const { return lastFrameWork; }

    /// Runs frames at the target rate, sleeping between them, until `Quit` is called.
    void Run();

    /// Asks to end after the current frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    bool IsShuttingDown() const { return shuttingDown; }

    /// Notices from the system: true when the game goes to the background, and when it gains the focus.
    Event<bool> OnPause;
    Event<bool> OnFocus;
    /// Raised at shutdown, while everything still exists.
    Event<> OnQuit;

    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    template <class>
    friend class AppWide;

    template <class Interface>
    static inline constinit SlotKey ServiceKey{};

    /// Reached inline, since class-wide values and services are looked up through it all the time.
    static inline Application* current = nullptr;

    [[noreturn]] static void ThrowNotRunning();
    void RunPhase(FramePhase phase);

    Settings settings;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Draw) + 1> phases;
    SlotTable services;
    SlotTable classWideValues;
    bool quitRequested = false;
    bool shuttingDown = false;
    double lastFrameWork = 0;
};

[[noreturn]] void ThrowMissingService(std::string_view name);

/// The service that was handed to the application under this interface.
template <class Interface>
Interface& Service() {
    auto* service = Application::Current().FindService<Interface>();
    if (!service)
        ThrowMissingService(TypeName<Interface>());
    return *service;
}

} // namespace Engine
