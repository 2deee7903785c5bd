#include "core/audio/DefaultButtonSound.h"

#include "core/audio/AudioManager.h"
#include "engine/widgets/controls/Button.h"

namespace Kestrun {

void DefaultButtonSound::OnStart() {
    const Ref<Button> button = GetNode().Get<Button>();
    lifetimeSubscriptions += button->OnFeedback.Subscribe([] { AudioManager::PlaySound(&GameSoundsSO::menuPopup); });
}

} // namespace Kestrun
