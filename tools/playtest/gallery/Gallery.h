#pragma once

#include "playtest/driver/Driver.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// The screens that `playtest gallery` shoots. A file gallery/<Feature>Gallery.cpp defines
/// `void Define<Feature>Gallery(Gallery&)`, and the build finds it.
class Gallery {
public:
    /// Brings a game that has just started to the screen; most begin with `game.ReachMenu()`.
    using Staging = std::function<void(Driver& game)>;

    struct Entry {
        std::string name;
        Staging stage;
        double settleSeconds = 0.0;
    };

    static std::vector<Entry> EntriesContaining(std::string_view text);

    /// The name is that of the picture: "shop-chests". It is taken a second later, when the screen has come to rest.
    void Add(std::string name, Staging stage) { entries.push_back({std::move(name), std::move(stage), 1.0}); }
    /// The picture is taken at once: for a moment in the middle of an animation.
    void AddMoment(std::string name, Staging stage) { entries.push_back({std::move(name), std::move(stage)}); }

private:
    using Definition = void (*)(Gallery&);
    static std::vector<Definition> Definitions();

    std::vector<Entry> entries;
};

} // namespace Playtest
