#pragma once

#include "engine/input/InputEvent.h"

namespace Playtest {

class Whim;

/// Gestures that take as few frames as they can, each of uneven length. Now and then the back key, a second finger
/// or a loss of focus breaks into one. They run no further frame once the game has asked to quit.
class Paws {
public:
    explicit Paws(Whim& whim) : whim(whim) {}

    void Tap(Engine::Vec2 point);
    void Hold(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Up or down through the middle of the screen, where the long lists are.
    void Swipe();
    void Type();
    void Send(Engine::InputEvent event);

    /// In frames as long as the game allows.
    static void Wait(double seconds);

    Engine::Vec2 Anywhere();

private:
    void Meddle();
    static void Step(double seconds);

    Whim& whim;
};

} // namespace Playtest
