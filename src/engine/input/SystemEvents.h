#pragma once

#include "engine/base/Math.h"
#include "engine/events/Subscription.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace Engine {

class Display;

/// Turns the system's events into `Input` and into the application's focus, pause and quit notices. The mouse is one
/// finger and Escape is the back key. The program makes one for its window.
class SystemEvents {
public:
    explicit SystemEvents(Display& display);

private:
    void Poll();
    void Translate(const SDL_Event& event);
    void TranslateMouseButton(const SDL_Event& event);
    void PostMouse(TouchPhase phase, Vec2 windowPoint);
    void TranslateFinger(TouchPhase phase, const SDL_Event& event) const;
    void TranslateWindow(const SDL_Event& event);
    void SetPaused(bool value);

    Display& display;
    Subscription source;
    Vec2 mousePosition{0.f};
    bool paused = false;
};

} // namespace Engine
