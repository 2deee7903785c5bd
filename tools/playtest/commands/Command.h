#pragma once

#include "playtest/driver/Driver.h"

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Playtest {

/// One subcommand of the program. A file commands/<Name>Command.cpp defines `void Define<Name>Command(Command&)`, and
/// the build finds it. The references that these methods return hold the given values by the time the action runs.
class Command {
public:
    using Definition = void (*)(Command&);
    static std::vector<Definition> Definitions();

    explicit Command(CLI::App& program) : program(program) {}

    /// Comes first.
    void Introduce(const std::string& name, const std::string& purpose);

    const std::string& Argument(const std::string& name, const std::string& help);
    const std::string& Option(const std::string& name, std::string otherwise, const std::string& help);
    const int& Option(const std::string& name, int otherwise, const std::string& help);
    const bool& Flag(const std::string& name, const std::string& help);
    /// From --seed, --size, --data-dir and --tutorials, which every subcommand takes.
    const Driver::Settings& GameSettings() const { return settings; }

    /// The action fails by throwing, or by logging an error.
    void OnRun(std::function<void()> action);

private:
    template <class T>
    T& Keep(T value) {
        return std::any_cast<T&>(values.emplace_back(std::move(value)));
    }

    CLI::App& program;
    CLI::App* subcommand = nullptr;
    Driver::Settings settings;
    std::deque<std::any> values;
};

/// Runs the subcommand that the arguments name, and returns the program's exit code.
int RunProgram(int argc, char** argv);

} // namespace Playtest
