#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Playtest {

class Driver;

/// Looks over the player's shoulder. It logs an error for each faulty text, and keeps a picture of each new screen.
class Onlooker {
public:
    /// Without a folder it takes no pictures.
    Onlooker(const Driver& game, std::filesystem::path folder) : game(game), folder(std::move(folder)) {}

    /// A screen is new if its controls are, or the occasion is, which also names the picture.
    void Look(const std::string& occasion);

private:
    const Driver& game;
    std::filesystem::path folder;
    std::set<std::string> screens;
    std::set<std::string> faults;
};

} // namespace Playtest
