/*
 * Translates SDL's event queue into posts to `Input` and notices of the application. The
 * constructor registers `Poll` as an input source; a poll first matches SDL's text input to the
 * current receiver, then drains the queue through `Translate`. Mouse and finger events take
 * separate paths, but both end as a `TouchInput` in world space, converted by the display. The
 * last mouse position is kept for wheel events, and the pause state so that repeated causes raise
 * one notice.
 */
#include "engine/input/SystemEvents.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL_events.h>
#include <SDL_hints.h>

#include <limits>
#include <utility>

namespace Engine {
namespace {

/// No real finger has this number.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();

// Holding Backspace goes on deleting, so its repeats pass. It has to be tested before the repeat
// check, which stops the other keys from firing again while held.
void TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE)
        Input::Post(Key::Backspace);
    else if (event.repeat != 0)
        return;
    else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        Input::Post(Key::Back);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        Input::Post(Key::Enter);
}

/// On a phone this shows and hides the keyboard.
void SetTextInput(bool wanted) {
    // This runs at every poll, so SDL is called only when the state has to change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

SystemEvents::SystemEvents(Display& display) : display(display), source(Input::AddSource([this] { Poll(); })) {
    // The click that brings the window to the front is also a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void SystemEvents::Poll() {
    SetTextInput(Input::TextReceiver() != nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Guarded([&] { Translate(event); });
}

void SystemEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event);
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. Those fingers already arrive as finger
        // events, and would count twice here.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            PostMouse(TouchPhase::Move, {event.motion.x, event.motion.y});
        return;
    // The wheel is placed at the last point that `PostMouse` stored, which is the world's origin
    // until the mouse first moves or is pressed.
    case SDL_MOUSEWHEEL: return Input::Post(WheelInput{mousePosition, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return TranslateFinger(TouchPhase::Down, event);
    case SDL_FINGERMOTION: return TranslateFinger(TouchPhase::Move, event);
    case SDL_FINGERUP: return TranslateFinger(TouchPhase::Up, event);
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(TypedText{event.text.text});
    case SDL_WINDOWEVENT: return TranslateWindow(event);
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Application::Current().Quit();
    default: return;
    }
}

void SystemEvents::TranslateMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID)
        PostMouse(button.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up, {button.x, button.y});
}

void SystemEvents::PostMouse(TouchPhase phase, Vec2 windowPoint) {
    // Stored before posting, as later wheel events use it. Moves are posted with no button held
    // too, so a move may come without a press before it.
    mousePosition = display.WindowToWorld(windowPoint);
    Input::Post(TouchInput{phase, mousePosition, MouseFinger});
}

void SystemEvents::TranslateFinger(TouchPhase phase, const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but it moves the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives finger positions as shares of the window: (0.5, 0.25) in a window of 800 by 600 is
    // the point (400, 150).
    const Vec2 position = display.WindowToWorld(Vec2(finger.x, finger.y) * display.WindowSize());
    Input::Post(TouchInput{phase, position, finger.fingerId});
}

void SystemEvents::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::Current().OnFocus.Raise(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Post(TouchInput{.phase = TouchPhase::Cancel});
        return Application::Current().OnFocus.Raise(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
    default: return;
    }
}

void SystemEvents::SetPaused(bool value) {
    // Only a change is announced: minimizing and then entering the background raises one pause,
    // and the first of the events that undo them ends it.
    if (std::exchange(paused, value) != value)
        Application::Current().OnPause.Raise(value);
}

} // namespace Engine
