/*
 * Brings the game to each chosen gallery entry, saves a picture of it and logs the faults that its
 * texts show. Every entry gets a `Driver` of its own, and trouble in staging one is logged, so
 * that the rest still get their turn.
 */
#include "engine/base/Log.h"
#include "playtest/commands/Command.h"
#include "playtest/gallery/Gallery.h"

#include <iostream>

namespace Playtest {
namespace {

using Engine::Log;

void Shoot(Driver& game, const Gallery::Entry& entry, const std::filesystem::path& file) {
    try {
        entry.stage(game);
        game.Wait(entry.settleSeconds);
    } catch (const std::exception& error) {
        // The picture of where it got stuck is still worth having.
        Log::Error("{}: {}", entry.name, error.what());
    }
    game.Shot(file);
    for (const std::string& fault : game.VisibleFaults())
        Log::Error("{}: {}", entry.name, fault);
}

} // namespace

void DefineGalleryCommand(Command& command) {
    command.Introduce("gallery", "Writes a picture of every page, panel and window, and reports faulty texts");
    const std::string& folder = command.Argument("DIR", "Where the pictures go");
    const std::string& only = command.Option("--only", "", "Only the entries whose names contain this");
    const bool& printTree = command.Flag("--tree", "Also print the controls and texts of each entry");
    command.OnRun([&] {
        const auto entries = Gallery::EntriesContaining(only);
        // Without this a mistyped `--only` would write nothing and still count as a success.
        if (entries.empty())
            throw Failure("No gallery entry has \"{}\" in its name", only);
        for (const Gallery::Entry& entry : entries) {
            const auto file = std::filesystem::path(folder) / (entry.name + ".png");
            // Flushed before the game starts, so that the output names the entry even if the
            // process dies on it.
            std::cout << file.string() << '\n' << std::flush;
            Driver game(command.GameSettings());
            Shoot(game, entry, file);
            if (printTree)
                std::cout << game.Tree();
        }
    });
}

} // namespace Playtest
