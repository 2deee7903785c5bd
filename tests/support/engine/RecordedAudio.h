#pragma once

#include "engine/app/Application.h"
#include "engine/audio/IAudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// An audio device that notes what it is asked to play.
class RecordedAudio final : public Engine::IAudioDevice {
public:
    struct Voice {
        Engine::AudioBus bus;
        bool loop = false;
        bool paused = false;

        bool operator==(const Voice&) const = default;
    };

    /// Hands one to the running application.
    static RecordedAudio& Install() {
        return Engine::Application::Current().Provide<IAudioDevice>(std::make_unique<RecordedAudio>());
    }

    void Play(const Engine::AudioClip& clip, Engine::AudioBus bus, bool loop) override {
        played.push_back(clip.Name());
        voices[clip.Name()] = {bus, loop};
    }
    void Pause(const Engine::AudioClip& clip) override {
        if (voices.contains(clip.Name()))
            voices[clip.Name()].paused = true;
    }
    void Stop(const Engine::AudioClip& clip) override { voices.erase(clip.Name()); }
    void SetVolume(Engine::AudioBus bus, float decibels) override { volumes[bus] = decibels; }

    /// The names of the clips, in the order played: "effects/endTurn".
    std::vector<std::string> played;
    /// What has been started and not stopped.
    std::map<std::string, Voice> voices;
    std::map<Engine::AudioBus, float> volumes;
};
