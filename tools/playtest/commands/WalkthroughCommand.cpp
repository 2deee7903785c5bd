/*
 * Goes through the tutorials by doing what each cue asks, until no lesson is left. Before it
 * follows a cue that points at something, it saves a picture, prints the hint on screen and logs
 * any faulty text.
 */
#include "engine/base/Log.h"
#include "playtest/commands/Command.h"

#include <iostream>

namespace Playtest {
namespace {

void Walk(const Driver& game, const std::filesystem::path& folder) {
    using Cue = Driver::Cue;
    game.ReachMenu();
    int shots = 0;
    for (Cue cue = game.AwaitCue(); Driver::IsALessonLeft(); cue = game.AwaitCue()) {
        if (cue == Cue::None) {
            game.SetOutUnguided();
        } else if (cue != Cue::FreeMove && cue != Cue::Dialogue) {
            // Only a cue with a picture raises the number, so the files run 01, 02, 03 without
            // gaps.
            const auto file = folder / fmt::format("{:02}.png", ++shots);
            std::cout << file.string() << ' ' << (game.Sees("HintText") ? game.TextOf("HintText") : "") << '\n'
                      << std::flush;
            game.Shot(file);
            for (const std::string& fault : game.VisibleFaults())
                Engine::Log::Error("{}: {}", file.string(), fault);
        }
        game.Follow(cue);
    }
}

} // namespace

void DefineWalkthroughCommand(Command& command) {
    command.Introduce("walkthrough", "Follows the tutorials, and writes a picture of every step");
    const std::string& folder = command.Argument("DIR", "Where the pictures go");
    command.OnRun([&] {
        Driver::Settings settings = command.GameSettings();
        // A driver without a variant skips the tutorials, so one has to be filled in here.
        settings.tutorials = settings.tutorials.value_or(Content::TutorialVariant::EasyLong);
        Walk(Driver(settings), folder);
    });
}

} // namespace Playtest
