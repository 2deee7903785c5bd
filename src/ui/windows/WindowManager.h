#pragma once

#include "core/Manager.h"
#include "ui/windows/Window.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace Engine {
class Image;
}

namespace Kestrun {

/// Decides when a requested window opens and where it is drawn, dims and blocks what is behind it, and hands out the
/// back key. The layer in which windows stand lasts across scenes; the windows do not.
class WindowManager final : public Core::Manager<WindowManager> {
public:
    /// Of the windows' canvas. What must be seen above the windows takes a higher one.
    static constexpr int SortingOrder = 100;

    /// A waiting window's opening comes before the closed event of the window that it waited for.
    static inline AppEvent<Window&> OnWindowOpened;
    static inline AppEvent<Window&> OnWindowClosed;

    /// These two are for `Window`.
    void TryToOpenWindow(Window& window);
    void WindowClosed(Window& window);

    /// Closes the open windows, newest first, and destroys whatever is then left: waiting, fading and refusing ones.
    void CloseAllWindows();
    /// True within `CloseAllWindows`, when there is no point in a window asking whether to close.
    bool IsClosingAll() const { return closingAll; }
    /// Destroys every window without closing it.
    void DiscardAllWindows();

    /// Closes the earliest open window of exactly this class that is not closing already. False if there is none.
    template <class T>
    bool CloseWindow() {
        return CloseWindow(typeid(T));
    }
    /// Whether a window of exactly this class is open.
    template <class T>
    bool IsActiveWindow() const {
        return IsActiveWindow(typeid(T));
    }
    bool IsActiveWindow(const std::type_info& type) const;

    /// The last one opened, which need not be the highest drawn. The back key, the fade and the blocker follow it.
    Window* CurrentActiveWindow() const;
    /// A copy, oldest first, so windows may be closed while going through it.
    std::vector<Window*> ActiveWindows() const;
    int ActiveWindowsCount() const { return static_cast<int>(ActiveWindows().size()); }
    /// Counts the open windows as well as the waiting ones.
    int PopupQueueCount() const { return static_cast<int>(windowQueue.size()); }
    bool IsWindowActive() const { return !activeWindows.empty(); }

    /// The back key that no window takes goes to the highest priority; among equals, to the earliest subscriber.
    void SubscribeUIBackEvent(const Node& subscriber, std::function<void()> action, int priority);
    void UnsubscribeUIBackEvent(const Node& subscriber);

    /// The parent of the windows, the fade and the blocker. It carries the canvas, its scaler and the scaler's helper.
    Ref<Node> layer;
    Ref<Image> raycastsBlocker;
    Ref<Image> fade;

private:
    struct BackSubscriber {
        Ref<const Node> node;
        std::function<void()> action;
        int priority;
    };

    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool CloseWindow(const std::type_info& type);
    void Open(Window& window);
    void PlaceByPriority(Window& window) const;
    void ForgetDestroyedWindows();
    void MoveOn();
    void SetStageFor(Window& window);
    void ApplyDrawingMode(const Window& window) const;
    void ShowFadeBehind(Window& window);
    void FadeOut();
    void HandleBackKey();

    /// Every window that was requested and has not closed, in request order.
    std::vector<Ref<Window>> windowQueue;
    std::vector<Ref<Window>> activeWindows;
    std::vector<BackSubscriber> uiBackEventList;
    bool closingAll = false;
};

} // namespace Kestrun
