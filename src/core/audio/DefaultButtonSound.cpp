#include "core/audio/DefaultButtonSound.h"

#include "core/audio/AudioManager.h"
#include "engine/widgets/controls/Button.h"

#include <typeinfo>

namespace Kestrun {
namespace {

/// A page wakes dozens of these at once. The button beside one is nearly always a plain `Button`, which its type alone
/// tells apart; only for a kind of button derived from it does this fall back to the node's search by cast.
Button* ButtonOn(const Node& node) {
    for (const auto& component : node.Components()) {
        const Component& each = *component;
        if (typeid(each) == typeid(Button))
            return static_cast<Button*>(component.get());
    }
    return node.Get<Button>();
}

} // namespace

void DefaultButtonSound::OnStart() {
    const Ref<Button> button = ButtonOn(GetNode());
    lifetimeSubscriptions += button->OnFeedback.Subscribe([] { AudioManager::PlaySound(&GameSoundsSO::menuPopup); });
}

} // namespace Kestrun
