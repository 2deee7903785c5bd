#pragma once

#include "core/MenuScreenType.h"
#include "tutorial/framework/TutorialSequence.h"
#include "tutorial/menu/scene/MainMenuTutorialController.h"

#include <functional>
#include <string>

namespace Kestrun {
class Window;
}

namespace Kestrun::Tutorial {

/// The steps that the menu's tutorials are written with. Each points at one control, locks what would lead the player
/// astray, and completes when that control is used. An empty hint id shows no hint. What a step does not undo lasts
/// until its sequence undoes it, or the menu is left.
class MenuTutorialSequence : public TutorialSequence {
public:
    /// Opens the world page and points at its play button. The bars stay locked, and the worlds cannot be paged.
    class GoToLevelSelectionTutorialStep final : public TutorialStep {
    public:
        explicit GoToLevelSelectionTutorialStep(std::string hintTextID = {}) : hintTextID(std::move(hintTextID)) {}
        void Start() override;

    private:
        std::string hintTextID;
    };

    /// Points at a level of the open map, which cannot be left or scrolled meanwhile.
    class SelectLevelStep final : public TutorialStep {
    public:
        explicit SelectLevelStep(int level, std::string hintTextID = {})
            : level(level), hintTextID(std::move(hintTextID)) {}
        void Start() override;

    private:
        void OnComplete() override;

        int level;
        std::string hintTextID;
    };

    /// Points at the map's battle button. It completes before the button does its work, so that the steps after it are
    /// waiting by the time the battle loads or the equipment opens.
    class BattleButtonStep final : public TutorialStep {
    public:
        /// Takes the place of whatever the button did before.
        using SelectActionOverride = std::function<void()>;

        explicit BattleButtonStep(std::string hintTextID = {}) : hintTextID(std::move(hintTextID)) {}
        BattleButtonStep(SelectActionOverride action, std::string hintTextID)
            : hintTextID(std::move(hintTextID)), action(std::move(action)) {}
        void Start() override;

    private:
        void OnComplete() override;

        std::string hintTextID;
        SelectActionOverride action;
        Ref<Window> hint;
    };

    /// Starts the selected level without asking for the equipment.
    class StartBattleStep final : public TutorialStep {
        void Start() override;
    };

    /// Points at the summary's back button, or completes at once if no summary is shown.
    class BackSummaryStep final : public TutorialStep {
    public:
        explicit BackSummaryStep(std::string hintTextID = {}) : hintTextID(std::move(hintTextID)) {}
        void Start() override;

    private:
        void OnComplete() override;

        std::string hintTextID;
    };

    /// Points at a button of the bottom bar, and blocks the page above it. The hand is left for the next step to move.
    class MenuButtonStep final : public TutorialStep {
    public:
        explicit MenuButtonStep(MenuScreenType menuScreenType, std::string hintTextID = {},
                                DirectionPointing directionPointing = DirectionPointing::LeftUp)
            : menuScreenType(menuScreenType), hintTextID(std::move(hintTextID)), directionPointing(directionPointing) {}
        void Start() override;

    private:
        void OnComplete() override;

        MenuScreenType menuScreenType;
        std::string hintTextID;
        DirectionPointing directionPointing;
    };

    class LockAllScreenButtonsExceptStep final : public TutorialStep {
    public:
        explicit LockAllScreenButtonsExceptStep(MenuScreenType menuScreenType) : menuScreenType(menuScreenType) {}
        void Start() override;

    private:
        MenuScreenType menuScreenType;
    };

    /// Says something over a dimmed screen, and waits for the player to confirm it.
    class MessageStep final : public TutorialStep {
    public:
        explicit MessageStep(std::string hintTextID, std::function<void()> onConfirmed = {})
            : hintTextID(std::move(hintTextID)), onConfirmed(std::move(onConfirmed)) {}
        void Start() override;

    private:
        void OnComplete() override;

        std::string hintTextID;
        std::function<void()> onConfirmed;
    };

protected:
    /// How often a step looks whether its screen has opened, in milliseconds.
    static constexpr int QuickPoll = 100;
    static constexpr int SlowPoll = 300;

    static MainMenuTutorialController& Guide() { return *MainMenuTutorialController::Instance(); }

    /// Locks the top bar, and the bottom bar but for the button of one page.
    static void LockBarsExcept(MenuScreenType page);
    /// Unlocks both bars, and takes the hand away.
    static void ReleaseMenu();
    /// Calls `setUp` once the page has opened. It is blocked until then, or a quick tap would come before the locks.
    static void WhenPageOpens(std::function<bool()> isOpen, int poll, std::function<void()> setUp);

    /// Starts the selected level with the first hero and the two dice that the first levels are made for.
    static void StartBattleWithFirstEquipment();
};

} // namespace Kestrun::Tutorial
