#pragma once

#include "engine/base/Assets.h"

namespace Engine {

/// The groups that are mixed, each with a volume of its own.
enum class AudioBus { Sounds, Music };

/// What makes clips heard. Each clip has one voice. An application that was given no device is silent.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Resumes the clip if it is paused, and otherwise plays it from its start, cutting off its earlier voice.
    /// The music bus plays one clip at a time.
    virtual void Play(const AudioClip& clip, AudioBus bus, bool loop) = 0;
    virtual void Pause(const AudioClip& clip) = 0;
    virtual void Stop(const AudioClip& clip) = 0;

    /// 0 dB leaves the clips as loud as they are. It also changes what is already playing.
    virtual void SetVolume(AudioBus bus, float decibels) = 0;
};

} // namespace Engine
