#pragma once

#include "engine/app/Application.h"
#include "engine/audio/IAudioDevice.h"

namespace Engine {

/// One bus of the application's audio device, and its volume.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(AudioBus bus) : bus(bus) {}

    AudioBus Bus() const { return bus; }

    /// In decibels.
    float Volume() const { return volume; }
    void SetVolume(float decibels) {
        volume = decibels;
        if (auto* device = Application::Current().FindService<IAudioDevice>())
            device->SetVolume(bus, decibels);
    }

private:
    AudioBus bus;
    float volume = 0.f;
};

} // namespace Engine
