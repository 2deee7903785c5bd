/*
 * Reads the command line, sets up the application and runs it, and turns every standard exception
 * on the way into an exit code. `Main` owns the settings and the error handling, and `Play` owns
 * everything that lives as long as the game. The resources are checked before the launch, and
 * display, input events and sound are provided after it, just before the main loop.
 */
#include "app/Game.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/input/SystemEvents.h"
#include "engine/render/Display.h"
#include "engine/render/Video.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ResourceList.h"
#include "utility/Prelude.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace Kestrun::App {
namespace {

// The locals are destroyed in reverse order, so the log filter outlives the application and still
// covers its shutdown.
void Play(Application::Settings settings) {
    if (settings.dataFolder.empty())
        settings.dataFolder = DefaultDataFolder(GameName);

    // A player's terminal shows only what has gone wrong.
    const Log::Capture quiet([&quiet](Severity severity, std::string_view line) {
        if (severity != Severity::Info)
            quiet.PassOn(severity, line);
    });

    Application app(std::move(settings));
    // Runs before the launch, so an exception from here ends in the message of `Main` before a
    // display is provided.
    RequireListedResources(app.ResourceFolder());
    Launch(app);

    // The reference is kept because the system events are built on this display, which the
    // application owns.
    auto& display = app.Provide<Display>(std::make_unique<Display>(Display::Windowed{GameName, Sprite("app/icon")}));
    app.Provide<SystemEvents>(std::make_unique<SystemEvents>(display));
    app.Provide<IAudioDevice>(OpenSdlAudioDevice(app.ResourceFolder()));
    app.Run();
}

int Main(int argc, char** argv) {
    // A random seed unless `--seed` overwrites it; the parser leaves the field alone when the
    // option is absent.
    Application::Settings settings{.seed = std::random_device()()};

    CLI::App options("A turn-based dice battle game. The mouse is your finger, and Escape is the back key.", "kestrun");
    options.set_version_flag("--version", settings.version);
    options.add_option("--data-dir", settings.dataFolder, "Keep the save in this folder instead of the user's own");
    options.add_option("--seed", settings.seed, "Start the random numbers from here");

    try {
        options.parse(argc, argv);
        Play(std::move(settings));
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& helpVersionOrMistake) {
        // Asking for help or the version also arrives as an exception. `exit` prints the text and
        // returns 0 for those, and another code for a mistake. This handler must stand before the
        // general one, which would catch these too.
        return options.exit(helpVersionOrMistake);
    } catch (const std::exception& error) {
        // Started from a desktop's menu, the player sees no terminal.
        Log::Error("{}", error.what());
        // `Play` has unwound by now, so its application and display are gone and the message
        // cannot rely on them.
        ShowErrorMessage(GameName, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace Kestrun::App

int main(int argc, char** argv) {
    return Kestrun::App::Main(argc, argv);
}
