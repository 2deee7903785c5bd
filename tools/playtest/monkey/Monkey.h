#pragma once

#include "engine/base/Log.h"
#include "playtest/driver/Driver.h"
#include "playtest/monkey/Findings.h"
#include "playtest/monkey/Origins.h"
#include "playtest/monkey/Paws.h"
#include "playtest/monkey/Surroundings.h"
#include "playtest/monkey/Whim.h"

#include <deque>
#include <map>
#include <string>

namespace Playtest {

/// Plays one game at random, to break it. The seed decides everything: where it starts, its screen and every touch.
class Monkey {
public:
    Monkey(std::uint64_t seed, Findings& findings);

    /// Throws at the first fault.
    void Play(int touches);

    /// The last things that it did, and what is on the screen.
    std::string Evidence() const;
    void Shot(const std::filesystem::path& file) const { game.Shot(file); }

private:
    enum class Mood {
        /// Prefers what it has touched least.
        Curious,
        /// Follows the tutorials, makes for a battle and tries to win it.
        Eager,
        /// Touches anything, without waiting for what it has set off.
        Frantic
    };

    void Hear(Engine::Severity severity, std::string_view line);
    void Note(std::string deed);
    void Inspect();
    void WatchForDeadEnd();
    void Restart(double secondsAway);
    void WatchBattles();

    void Act();
    float ChanceOfBack() const;
    bool TryInterruption();
    bool TryFollowTutorial();
    void TouchSomething();
    const Touchable& Choose(const std::vector<Touchable>& touchables);
    void Touch(const Touchable& touchable);
    void TouchAnywhere();

    static bool IsFighting();
    void Fight();
    void AwaitMove();
    void MakeSensibleMove();
    void TouchDie();
    Engine::Vec2 DropPoint();

    Findings& findings;
    std::string firstError;
    std::deque<std::string> trail;
    Engine::Log::Capture log;
    Whim whim;
    Paws paws{whim};
    Origin origin;
    Driver game;

    Mood mood = Mood::Curious;
    std::string place;
    std::map<std::string, int> timesTouched;
    /// What has to change now and then if the game is to go on, and for how many touches it has not.
    std::string situation;
    int touchesInSituation = 0;
    bool learning = false;
    bool watchingBattles = false;
};

} // namespace Playtest
