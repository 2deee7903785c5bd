/*
 * Collects input events in a queue and delivers them once in each input phase. `Deliver` polls the
 * sources, then hands each event to the `Handle` for its type, which drives the finger, the wheel,
 * the keyboard's receiver or the back listeners. The static methods of `Input` read and change
 * this one dispatcher's state, so what they report about a frame stands until the next delivery.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/input/Finger.h"
#include "engine/render/Graphic.h"
#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

#include <deque>
#include <optional>
#include <utility>

namespace Engine {
namespace {

class Dispatcher {
public:
    // Being a `ListenerLink`, it can be ended by an ordinary `Subscription`.
    struct BackListener : ListenerLink {
        std::function<void()> call;
    };

    /// What happened in the current frame.
    struct Happenings {
        bool pressed = false;
        bool moved = false;
        bool released = false;
        bool back = false;
    };

    Event<> sources;
    std::deque<InputEvent> queued;
    std::vector<std::shared_ptr<BackListener>> backListeners;
    Ref<ITextReceiver> textReceiver;
    Finger finger;
    // The id of the finger being followed; empty while none is down.
    std::optional<std::int64_t> fingerDown;
    Happenings frame;

private:
    void Deliver() {
        frame = {};
        // The sources post into `queued`, so they run before it is emptied and their events still
        // count for this frame.
        sources.Raise();
        // What follows a release waits for the next frame. Otherwise two taps that one slow frame has gathered would
        // both reach a button whose first click doomed it or asked for another scene.
        while (!queued.empty() && !frame.released) {
            const InputEvent event = std::move(queued.front());
            queued.pop_front();
            std::visit([this](const auto& input) { Guarded([&] { Handle(input); }); }, event);
        }
        // Nothing was heard of the finger in this frame. Moving it to where it already is
        // refreshes the hit and the hovering with a zero delta, so no drag starts.
        if (fingerDown && !frame.pressed && !frame.moved)
            finger.MoveTo(finger.State().position);
    }

    void Handle(const TouchInput& touch) {
        if (touch.phase == TouchPhase::Down) {
            if (!fingerDown)
                Press(touch);
            return;
        }
        // Other fingers are ignored, but a cancel ends the touch whatever finger it names.
        if (!fingerDown || (fingerDown != touch.finger && touch.phase != TouchPhase::Cancel))
            return;
        // A cancel skips the move and the click, yet still goes through `Release`, so that a
        // pressed or dragging node gets its ending call. A finger that goes up is first moved to
        // its last position, on which the click is judged.
        if (touch.phase == TouchPhase::Cancel)
            finger.CancelClick();
        else
            Move(touch.position);
        if (touch.phase != TouchPhase::Move)
            Release();
    }

    static void Handle(const WheelInput& wheel) { TurnWheel(wheel.position, wheel.notches); }

    void Handle(const TypedText& text) const {
        if (textReceiver)
            textReceiver->OnTyped(text.utf8);
    }

    void Handle(Key key) {
        // The back key is taken out first and does not reach the text receiver.
        if (key == Key::Back)
            PressBack();
        else if (textReceiver)
            textReceiver->OnKey(key);
    }

    void Press(const TouchInput& touch) {
        fingerDown = touch.finger;
        frame.pressed = true;
        finger.Press(touch.position);
        Input::OnPressed.Raise(finger.State());
    }

    void Move(Vec2 position) {
        frame.moved = true;
        finger.MoveTo(position);
        // Guarded by itself, because for a finger going up `Release` has to follow.
        if (finger.State().delta != Vec2(0.f))
            Guarded([this] { Input::OnMoved.Raise(finger.State()); });
    }

    void Release() {
        // Cleared before the handlers run, so `IsPressed` is already false inside them.
        fingerDown.reset();
        frame.released = true;
        finger.Release();
        Input::OnReleased.Raise(finger.State());
    }

    void PressBack() {
        // Ended tokens only mark their listener, so the marked ones are removed here before the
        // newest is picked.
        std::erase_if(backListeners, [](const auto& listener) { return !listener->connected; });
        if (backListeners.empty())
            frame.back = true;
        else
            backListeners.back()->call();
    }

    // Declared last, so that it is destroyed first and no delivery can reach members that are
    // gone.
    Subscription eachFrame = Application::Current().On(FramePhase::Input).Subscribe([this] { Deliver(); });
};

AppWide<Dispatcher> dispatcher;

} // namespace

void Input::Post(InputEvent event) {
    dispatcher->queued.push_back(std::move(event));
}

Subscription Input::AddSource(std::function<void()> poll) {
    return dispatcher->sources.Subscribe(std::move(poll));
}

bool Input::IsPressed() {
    return dispatcher->fingerDown.has_value();
}

// A second tap held back after a release keeps this false, although no finger is down.
bool Input::IsIdle() {
    return !dispatcher->fingerDown && dispatcher->queued.empty();
}

bool Input::PressedThisFrame() {
    return dispatcher->frame.pressed;
}

bool Input::ReleasedThisFrame() {
    return dispatcher->frame.released;
}

Vec2 Input::PointerPosition() {
    return dispatcher->finger.State().position;
}

// Looks at what lies there now, also when the finger has long been lifted.
bool Input::IsPointerOverUi() {
    return FrontHitAt(PointerPosition()) != nullptr;
}

std::vector<Node*> Input::HitsAt(Vec2 point) {
    std::vector<Node*> nodes;
    for (const Graphic* graphic : Stage::HitsAt(point))
        nodes.push_back(&graphic->GetNode());
    return nodes;
}

bool Input::BackPressed() {
    return dispatcher->frame.back;
}

Subscription Input::InterceptBack(std::function<void()> listener) {
    auto link = std::make_shared<Dispatcher::BackListener>();
    link->call = std::move(listener);
    dispatcher->backListeners.push_back(link);
    // The list owns the listener and the token only watches it, so dropping the token disconnects
    // it.
    return Subscription(link);
}

void Input::SetTextReceiver(Ref<ITextReceiver> receiver) {
    dispatcher->textReceiver = std::move(receiver);
}

ITextReceiver* Input::TextReceiver() {
    return dispatcher->textReceiver;
}

} // namespace Engine
