/*
 * Runs a script of player actions, from a file or from standard input, on a newly started game.
 */
#include "playtest/commands/Command.h"
#include "playtest/driver/Script.h"

#include <fstream>
#include <iostream>

namespace Playtest {

void DefineScriptCommand(Command& command) {
    command.Introduce("script", "Plays a script of taps, drags, waits and screenshots");
    const std::string& path = command.Argument("FILE", "The script, or - for standard input");
    command.OnRun([&] {
        std::ifstream file;
        if (path != "-") {
            file.open(path);
            // On some platforms a directory can be opened like a file, so it is ruled out
            // separately.
            if (!file || std::filesystem::is_directory(path))
                throw Failure("Cannot read {}", path);
        }
        Driver game(command.GameSettings());
        RunScript(game, file.is_open() ? file : std::cin, std::cout);
    });
}

} // namespace Playtest
