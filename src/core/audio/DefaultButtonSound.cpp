/*
 * Subscribes on construction but stays mute until `OnStart`, so feedback given before then plays
 * nothing.
 */
#include "core/audio/DefaultButtonSound.h"

#include "core/audio/AudioManager.h"
#include "engine/widgets/controls/Button.h"

namespace Kestrun {

DefaultButtonSound::DefaultButtonSound(Button& button) {
    lifetimeSubscriptions += button.OnFeedback.Subscribe([this] {
        if (sounding)
            AudioManager::PlaySound(&GameSoundsSO::menuPopup);
    });
}

} // namespace Kestrun
