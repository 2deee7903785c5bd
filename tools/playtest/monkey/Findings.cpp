/*
 * Turns the counts and notes of a run into a report of several lines, with places, overflows and
 * warnings in the sorted order of their containers.
 */
#include "playtest/monkey/Findings.h"

#include <fmt/format.h>

#include <ranges>

namespace Playtest {

std::string Findings::Summary() const {
    std::string text =
        fmt::format("{} touches on {} kinds of control; {} restarts; tutorials finished {} times\n"
                    "{} victories and {} defeats, in {} different levels\nPlaces:",
                    touches, controls.size(), restarts, tutorialsFinished, victories, defeats, levels.size());
    for (const auto& [place, count] : places)
        text += fmt::format(" {} {};", place, count);
    text += '\n';
    // The keys serve only to keep one example per node; the example itself names the node.
    for (const std::string& overflow : overflows | std::views::values)
        text += overflow + '\n';
    for (const std::string& warning : warnings)
        text += fmt::format("Warning: {}\n", warning);
    return text;
}

} // namespace Playtest
