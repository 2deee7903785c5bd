/*
 * Turns the program's arguments into one subcommand and runs it. `RunProgram` lets every
 * definition describe its subcommand on a `Command`, and then parses; parsing fills the kept
 * values and the settings, and calls the action of the chosen subcommand. A log capture watches
 * all the while, and any error that passes through it decides the exit code.
 */
#include "playtest/commands/Command.h"

#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <sstream>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int LongestSide = 8192;

// Reads a number, an `x` and a number, and must then be at the end, so `1080x1920px` is refused. A
// side outside 1 to 8192 is changed by the clamp and so no longer equals itself: 0 would become 1.
Pixels ParseSize(const std::string& text) {
    std::istringstream input(text);
    Pixels size(0);
    char by = 0;
    input >> size.x >> by >> size.y;
    if (!input || !input.eof() || by != 'x' || size != glm::clamp(size, 1, LongestSide))
        throw CLI::ValidationError("--size", "expected something like 1080x1920");
    return size;
}

Content::TutorialVariant ParseVariant(const std::string& name) {
    const auto variant = Utility::ParseEnum<Content::TutorialVariant>(name);
    if (!variant)
        throw CLI::ValidationError("--tutorials", "expected EasyLong, EasyShort or Monolith");
    return *variant;
}

} // namespace

void Command::Introduce(const std::string& name, const std::string& purpose) {
    // Falling through lets the program's own `--verbose` stand after the subcommand's name too.
    subcommand = program.add_subcommand(name, purpose)->fallthrough();
    subcommand->add_option("--seed", settings.seed, "Where the random numbers start")->capture_default_str();
    subcommand->add_option("--data-dir", settings.dataFolder, "The data folder, instead of a fresh temporary one");
    // The function keeps `this` until the arguments are parsed, so a command must stay where it is
    // in memory.
    subcommand->add_option_function<std::string>(
        "--size", [this](const std::string& text) { settings.size = ParseSize(text); }, "The screen in pixels: WxH");
    subcommand->add_option_function<std::string>(
        "--tutorials", [this](const std::string& name) { settings.tutorials = ParseVariant(name); },
        "Play with the tutorials of a variant: EasyLong, EasyShort or Monolith");
}

const std::string& Command::Argument(const std::string& name, const std::string& help) {
    // The parser writes to this value later. It sits in a deque, where adding further values at
    // the end does not move it.
    auto& value = Keep(std::string());
    subcommand->add_option(name, value, help)->required();
    return value;
}

const std::string& Command::Option(const std::string& name, std::string otherwise, const std::string& help) {
    auto& value = Keep(std::move(otherwise));
    subcommand->add_option(name, value, help)->capture_default_str();
    return value;
}

const int& Command::Option(const std::string& name, int otherwise, const std::string& help) {
    auto& value = Keep(otherwise);
    subcommand->add_option(name, value, help)->capture_default_str();
    return value;
}

const bool& Command::Flag(const std::string& name, const std::string& help) {
    auto& value = Keep(false);
    subcommand->add_flag(name, value, help);
    return value;
}

void Command::OnRun(std::function<void()> action) {
    subcommand->callback(std::move(action));
}

int RunProgram(int argc, char** argv) {
    CLI::App program("Plays Kestrun without a display.");
    program.require_subcommand(1);
    program.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    bool verbose = false;
    program.add_flag("--verbose", verbose, "Show all of the game's log, not only warnings and errors");

    // A deque as well, since the definitions keep references to their command while more are
    // added.
    std::deque<Command> commands;
    for (const Command::Definition define : Command::Definitions())
        define(commands.emplace_back(program));

    bool failed = false;
    // Set up before parsing, because the actions run within `parse`. Once an error has been seen,
    // `failed` stays true.
    const Log::Capture watch([&](Severity severity, std::string_view line) {
        failed = failed || severity == Severity::Error;
        if (verbose || severity != Severity::Info)
            watch.PassOn(severity, line);
    });
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here, and `exit` then prints the text and returns 0. This
        // handler must precede the general one, which would catch these errors too.
        return program.exit(error);
    } catch (const std::exception& error) {
        Log::Write(Severity::Error, error.what());
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace Playtest
