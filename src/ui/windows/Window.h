#pragma once

#include "core/audio/GameSoundsSO.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasScaler.h"
#include "ui/windows/WindowPriority.h"
#include "utility/Prelude.h"

#include <optional>

namespace Kestrun {

enum class WindowMode {
    /// Waits until no window of any kind is open.
    Single,
    /// Opens at once, above or between the open windows by priority.
    Additive
};

/// What a window plays as it opens and when it has closed. Either may be none.
struct WindowSounds {
    AudioClip GameSoundsSO::* open = nullptr;
    AudioClip GameSoundsSO::* close = nullptr;
};

inline constexpr WindowSounds PopupSounds{&GameSoundsSO::menuPopupOkClose, &GameSoundsSO::menuPopupClose};

/// The base of every popup. A window is made for one use: it closes once, and then destroys itself. A kind of window
/// states its priority and sounds, ends its `Init` with `TryToOpenWindow`, and overrides the hooks that it needs.
///
///     class DoorWindow final : public Window {
///     public:
///         DoorWindow() : Window(WindowPriority::Door, PopupSounds) {}
///         void Init(const Door& door) { story->SetText(door.story); TryToOpenWindow(); }
///         Ref<Text> story;
///     };
///
/// Its node is active when it is made, hidden by the request, and active again once it opens: `OnEnable` runs twice.
class Window : public Component {
public:
    /// Hides the window until the manager opens it, which may be at once. Only the first request counts.
    void TryToOpenWindow();
    /// Anyone may call it. It does nothing to a window that is closing or closed.
    void CloseWindow();

    /// True from an accepted `CloseWindow` on. During its exit animation a window is still listed as open.
    bool IsClosing() const { return state >= State::Closing; }
    WindowPriority Priority() const { return priority; }

    WindowMode windowMode = WindowMode::Single;
    /// How the windows' canvas is drawn and scaled while this is the current window. None leaves the drawing as it is.
    std::optional<RenderMode> renderMode = RenderMode::Overlay;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// Dims what is behind it.
    bool showFade = false;
    /// Keeps touches from what is behind it.
    bool blockRaycasts = true;
    bool closeOnBackAction = false;

protected:
    explicit Window(WindowPriority priority, WindowSounds sounds = {}) : priority(priority), sounds(sounds) {}

    /// The window is on screen and has been announced: the place for an entry animation.
    virtual void OnOpened() {}
    /// Asked by `CloseWindow`. After a refusal the window may be closed again.
    virtual bool AcceptsClose() { return true; }
    /// An override does what must come before the close, or plays an exit animation, and then calls `FinishClosing`.
    virtual void OnClosing() { FinishClosing(); }
    /// The window is hidden, unlisted, announced as closed and doomed; its fields last until the end of the frame.
    virtual void OnClosed() {}

    void FinishClosing();

private:
    friend class WindowManager;

    enum class State { Made, Requested, Closing, Closed };

    void OpenWindow();
    /// Ends the window without a sound, an event or a hook.
    void Discard();

    WindowPriority priority;
    WindowSounds sounds;
    State state = State::Made;
};

} // namespace Kestrun
