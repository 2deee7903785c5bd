#pragma once

#include "engine/app/AppWide.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

/// Whoever the keyboard writes to.
class ITextReceiver {
public:
    virtual ~ITextReceiver() = default;

    virtual void OnTyped(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

/// The one way in for touches and keys. They are delivered in `FramePhase::Input`, whatever the time scale.
/// The game is played with one finger: while one is down, others are ignored.
class Input {
public:
    /// How far a finger moves, in world units, before it drags.
    static constexpr float DragThreshold = 18.f;

    /// Queues an event for the next delivery. Devices and tests both come through here.
    static void Post(InputEvent event);
    /// Has `poll` called just before each delivery, to post what a device has gathered.
    static Subscription AddSource(std::function<void()> poll);

    /// The finger itself, whatever it is on, for things that are no part of the interface. Each is raised after the
    /// interface's own handlers.
    static inline AppEvent<const PointerEvent&> OnPressed;
    static inline AppEvent<const PointerEvent&> OnMoved;
    static inline AppEvent<const PointerEvent&> OnReleased;

    static bool IsPressed();
    /// No finger is down and every touch gathered so far has been delivered.
    static bool IsIdle();
    static bool PressedThisFrame();
    static bool ReleasedThisFrame();
    /// Where the finger is, or was last.
    static Vec2 PointerPosition();
    /// Whether a graphic that takes hits lies at `PointerPosition`.
    static bool IsPointerOverUi();
    /// Every node that takes hits at a point of the world, front first.
    static std::vector<Node*> HitsAt(Vec2 point);

    /// True for the one frame in which the back key went down, unless it was intercepted.
    static bool BackPressed();
    /// Takes the back key away from the game for as long as the token lives. The newest listener alone gets it.
    static Subscription InterceptBack(std::function<void()> listener);

    /// Gives the keyboard to a receiver, or to none.
    static void SetTextReceiver(Ref<ITextReceiver> receiver);
    static ITextReceiver* TextReceiver();
};

} // namespace Engine
