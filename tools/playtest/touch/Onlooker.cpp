/*
 * Checks the texts on the screen and photographs screens not seen before, using two sets that last
 * as long as the object.
 */
#include "playtest/touch/Onlooker.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/controls/Control.h"
#include "playtest/driver/Driver.h"

#include <fmt/ranges.h>

namespace Playtest {

namespace {

/// Leaves out the numbers, so that a list stays the same screen as it grows or scrolls.
std::string KindsOfControls(const Sight& sight) {
    // The set sorts the names and drops duplicates: Die2, Back and Die1 give "Back Die".
    std::set<std::string> kinds;
    for (const Engine::Control* control : sight.UsableControls()) {
        std::string name = control->GetNode().Name();
        std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
        kinds.insert(std::move(name));
    }
    return fmt::format("{}", fmt::join(kinds, " "));
}

} // namespace

void Onlooker::Look(const std::string& occasion) {
    const Sight sight;
    for (const std::string& fault : sight.Faults()) {
        // A fault is logged once, with the occasion on which it was first seen.
        if (faults.insert(fault).second)
            Engine::Log::Error("At {}: {}", occasion, fault);
    }
    if (folder.empty())
        return;

    const Engine::Node* hint = sight.Find("HintText");
    // The hint's text is part of the key, so a new hint makes a new screen even when the controls
    // are the same. The insertion comes before the size is read, so pictures are numbered from
    // 001.
    if (screens.insert(occasion + KindsOfControls(sight) + (hint ? sight.TextOf(*hint) : "")).second)
        game.Shot(folder / fmt::format("{:03}-{}.png", screens.size(), occasion));
}

} // namespace Playtest
