#pragma once

#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

#include <utility>

namespace Engine {

/// Plays one clip on the application's audio device, if it has one. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip clip = {}) : clip(std::move(clip)) {}

    /// Resumes after `Pause`, and otherwise starts from the beginning: a clip never overlaps itself.
    void Play();
    void Pause();
    void Stop();

    AudioClip clip;
    AudioBus output = AudioBus::Sounds;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnAwake = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

} // namespace Engine
