#pragma once

#include "content/enums/CharacterEnums.h"
#include "content/enums/RemoteEnums.h"
#include "content/enums/SpellID.h"
#include "engine/render/Bitmap.h"
#include "playtest/hands/Hands.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Playtest {

class TempFolder;
struct Move;

/// The whole game without a window or sound, on a stepped clock, with hands to play it. Constructing one starts the
/// game and runs its first frame; one can exist at a time.
class Driver : public Hands {
public:
    struct Settings {
        std::uint64_t seed = 1;
        /// Of screenshots. Its shape decides the screen's height.
        Engine::Pixels size{540, 960};
        /// A fresh temporary folder when empty.
        std::filesystem::path dataFolder;
        /// Without a variant the tutorials are skipped, and the first hero is unlocked in their place.
        std::optional<Content::TutorialVariant> tutorials;
        /// Whether the game has its debug tools. None leaves that to the build, as in the real game.
        std::optional<bool> debugTools = false;
        /// Called at every start before the game is put together, to hand in services.
        std::function<void(Engine::Application&)> prepare;
    };

    struct Battle {
        int world = 0;
        int level = 1;
        Content::HeroID hero = Content::HeroID::sir_ralf;
        /// The ids of the dice beside the hero's own.
        std::vector<int> dice{101, 201};
    };

    /// What a player who follows the tutorials is asked to do.
    enum class Cue {
        /// In the menu, with no tutorial running.
        None,
        Dialogue,
        /// A hint with a button.
        Confirm,
        /// A hand points at a control.
        Tap,
        /// A hand slides from one thing to another.
        Drag,
        /// A chest waits to be opened, or its contents to be collected.
        Chest,
        /// A move of the player's own choice in a battle.
        FreeMove
    };

    Driver();
    explicit Driver(Settings settings);
    ~Driver();

    /// Waits out the loading screen, answering the age gate as an adult if it comes.
    void ReachMenu() const;
    /// As an adult. Returns in the menu.
    void AnswerAgeGate() const;
    static bool IsInMenu();

    /// From the start or from the menu: unlocks what the battle needs, and returns when its scene has been built.
    void EnterBattle(const Battle& battle) const;
    /// Waits until the player may move, or until the battle is left. It skips the dialogues on the way.
    void AwaitPlayersMove() const;
    /// Both of the above.
    void StartBattle(const Battle& battle) const;
    /// Like `AwaitPlayersMove`, but it returns as soon as the battle is decided.
    void AwaitMoveOrResult() const;
    /// Waits for one to open, and then for it to close.
    void SkipDialogue() const;
    /// Drags it out of the drawer, and keeps the finger down.
    void PickUpSpell(Content::SpellID spell) const;
    /// By touch, and without waiting for what follows.
    void MakeMove(const Move& move) const;
    /// Lets the sensible player make so many moves by touch, or fewer if the battle is left before.
    void PlayMoves(int count) const;

    /// In this very frame, in which it may only be passing.
    static Cue CurrentCue();
    /// From the menu on, waits until the screen has shown a cue for a moment. Throws if the player is left stuck.
    Cue AwaitCue() const;
    /// Touches what the hint or the hand points at, or makes the sensible player's move, though never with a spell.
    void Follow(Cue cue) const;
    /// Follows cues until `done` holds at one, which is left unanswered. Without `done`, until there is none.
    void FollowTutorials(const std::function<bool()>& done = {}) const;
    /// Between two lessons: goes through the free menu to the newest level of the first world, and taps its button.
    void SetOutUnguided() const;
    /// Whether the variant in use has more to teach, now or in a level ahead.
    static bool IsALessonLeft();
    /// For a game that has only just started, as in the gallery.
    void RestartWithTutorials(Content::TutorialVariant variant);

    /// Quits, and starts again on the same data folder after so much time has passed.
    void Restart(double secondsAway = 0.0);
    /// Starts again with the debug tools, reaches the menu and switches them on in the settings.
    void SwitchOnDebugTools();
    /// Builds the debug window over the newest scene and shows it, as the game itself never does, and lets it draw.
    Engine::Node& OpenDebugWindow() const;
    /// Taps a button of the debug window by its text: the first of that text after the cell `after`, if one is given.
    /// It drags the window until the button is in view.
    void TapInDebugWindow(std::string_view text, std::string_view after = {}) const;

    /// Saves a screenshot as a PNG file, making its folder if need be.
    void Shot(const std::filesystem::path& file) const;

    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }
    /// The web addresses that the game has asked to open.
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }

private:
    void SkipDialoguesUntil(const std::function<bool()>& condition) const;
    void Start();
    void ChooseTutorials();

    Settings settings;
    std::unique_ptr<TempFolder> temporaryFolder;
    std::shared_ptr<Engine::SteppedClock> clock = std::make_shared<Engine::SteppedClock>();
    std::vector<std::string> openedAddresses;
    std::optional<Engine::SteppedApplication> app;
};

} // namespace Playtest
