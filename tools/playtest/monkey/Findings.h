#pragma once

#include <map>
#include <set>
#include <string>

namespace Playtest {

/// Where the monkey has been, and what it saw there that is wrong but no reason to stop.
struct Findings {
    long touches = 0;
    int restarts = 0;
    int victories = 0;
    int defeats = 0;
    int tutorialsFinished = 0;
    /// The touches made on each page and in each window.
    std::map<std::string, long> places;
    std::set<std::string> controls;
    std::set<std::string> levels;
    /// One example for each node whose text overflows.
    std::map<std::string, std::string> overflows;
    std::set<std::string> warnings;

    std::string Summary() const;
};

} // namespace Playtest
