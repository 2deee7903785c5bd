/*
 * Passes play, pause and stop on to the application's audio device, which is looked up again on
 * each call; with no clip or no device, the call does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Application.h"

namespace Engine {
namespace {

IAudioDevice* DeviceFor(const AudioClip& clip) {
    return clip ? Application::Current().FindService<IAudioDevice>() : nullptr;
}

} // namespace

void AudioSource::Play() {
    if (IAudioDevice* device = DeviceFor(clip))
        device->Play(clip, output, loop);
}

void AudioSource::Pause() {
    if (IAudioDevice* device = DeviceFor(clip))
        device->Pause(clip);
}

void AudioSource::Stop() {
    if (IAudioDevice* device = DeviceFor(clip))
        device->Stop(clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

} // namespace Engine
