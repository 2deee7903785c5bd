/*
 * Takes a window one way from made through requested and closing to closed, and tells the manager
 * and the listeners as it opens and closes.
 */
#include "ui/windows/Window.h"

#include "core/audio/AudioManager.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {

void Window::TryToOpenWindow() {
    if (state != State::Made)
        return;
    state = State::Requested;
    SetActive(false);
    WindowManager::Instance()->TryToOpenWindow(*this);
}

void Window::OpenWindow() {
    if (sounds.open)
        AudioManager::PlaySound(sounds.open);
    SetActive(true);
    WindowManager::OnWindowOpened.Raise(*this);
    // A listener may have closed the window during the announcement, and then the entry hook must
    // not run.
    if (!IsClosing())
        OnOpened();
}

void Window::CloseWindow() {
    if (IsClosing() || !AcceptsClose())
        return;
    // Set before the hook, so that another `CloseWindow` during an exit animation is ignored.
    state = State::Closing;
    OnClosing();
}

void Window::FinishClosing() {
    if (state == State::Closed)
        return;
    // The window is closed and reported to the manager before the event, so listeners to it find
    // the window already closed.
    Discard();
    WindowManager::Instance()->WindowClosed(*this);
    WindowManager::OnWindowClosed.Raise(*this);
    if (sounds.close)
        AudioManager::PlaySound(sounds.close);
    OnClosed();
}

void Window::Discard() {
    state = State::Closed;
    SetActive(false);
    GetNode().Destroy();
}

} // namespace Kestrun
