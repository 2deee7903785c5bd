/*
 * Turns gestures into input events and frames of the running application. Most events go through
 * Send, which posts one and then runs a frame of random length. Hold and Drag may be broken into
 * by Meddle between their first and last events. Frames are run only by Step, which does nothing
 * once the game has asked to quit, so a gesture under way then finishes without further frames.
 */
#include "playtest/monkey/Paws.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "playtest/hands/Hands.h"
#include "playtest/monkey/Whim.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double OneFrame = SteppedApplication::FrameSeconds;
constexpr float MeddlingChance = 0.04f;
constexpr std::int64_t SecondFinger = 1;

} // namespace

void Paws::Tap(Vec2 point) {
    Input::Post(TouchInput{TouchPhase::Down, point});
    // On a slow frame both ends of a tap arrive together.
    if (whim.Chance(0.5f))
        Step(OneFrame);
    Send(TouchInput{TouchPhase::Up, point});
}

void Paws::Hold(Vec2 point) {
    Send(TouchInput{TouchPhase::Down, point});
    // Between 0.3 and 1.3 seconds.
    Wait(0.3 + whim.UpTo(1.f));
    Meddle();
    Send(TouchInput{TouchPhase::Up, point});
}

void Paws::Drag(Vec2 from, Vec2 to) {
    Send(TouchInput{TouchPhase::Down, from});
    // One drag in five swerves through a random point instead of the half-way one.
    Send(TouchInput{TouchPhase::Move, whim.Chance(0.2f) ? Anywhere() : Lerp(from, to, 0.5f)});
    Meddle();
    Send(TouchInput{TouchPhase::Move, to});
    // Half of the drags rest at the end before the finger lifts.
    if (whim.Chance(0.5f))
        Step(Time::LongestStep);
    Send(TouchInput{TouchPhase::Up, to});
}

void Paws::Swipe() {
    const Vec2 middle = World::Current().Root().WorldRect().Centre();
    // The stroke is twice this long, so 600 moves the finger by 1200. One swipe in four goes the
    // opposite way.
    const Vec2 halfStroke(0.f, whim.OneOf({600.f, 600.f, 300.f, -600.f}));
    Drag(middle - halfStroke, middle + halfStroke);
}

void Paws::Type() {
    // The text is posted without a frame, so it arrives together with the key below. WELCOME is
    // the promo code that the drawn remote values may offer; the others try placeholders, markup,
    // escapes, characters outside ASCII, a number below the 32-bit range and great width.
    Input::Post(TypedText{whim.OneOf<const char*>({"WELCOME", "a", " ", "{0}{", "<b></color>", "%s\\\"", "żółw🎲",
                                                   "-2147483649", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"})});
    Send(whim.OneOf({Key::Backspace, Key::Enter}));
}

void Paws::Send(InputEvent event) {
    Input::Post(std::move(event));
    Step(whim.OneOf({OneFrame, OneFrame, 3 * OneFrame}));
}

void Paws::Wait(double seconds) {
    // A wait of 2.5 longest steps runs two full frames and a half one. Zero or less runs none.
    for (; seconds > 0.0; seconds -= Time::LongestStep)
        Step(std::min(seconds, Time::LongestStep));
}

Vec2 Paws::Anywhere() {
    return whim.PointIn(World::Current().Root().WorldRect());
}

void Paws::Meddle() {
    if (!whim.Chance(MeddlingChance))
        return;
    switch (whim.Between(0, 3)) {
    case 0: Send(Key::Back); break;
    // The interrupted gesture still sends its remaining events after this.
    case 1: Send(TouchInput{.phase = TouchPhase::Cancel}); break;
    case 2: Wait(whim.UpTo(4.f)); break;
    default:
        const Vec2 point = Anywhere();
        Send(TouchInput{TouchPhase::Down, point, SecondFinger});
        Send(TouchInput{TouchPhase::Up, point, SecondFinger});
    }
}

void Paws::Step(double seconds) {
    if (!Hands::App().QuitRequested())
        Hands::App().Step(seconds);
}

} // namespace Playtest
