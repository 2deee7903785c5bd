/*
 * Plays clips through SDL_mixer: effects as decoded chunks, each on a channel of its own, and
 * music as a single stream. The first play of an effect loads it and adds its channel, which
 * pausing and stopping then find by the clip's name. If the output did not open, `Play` returns
 * before it loads anything, so `Pause` and `Stop` find nothing to act on.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int Forever = -1;
constexpr int AllChannels = -1;
/// Keeps a blow, its hit and the music from clipping when they fall together.
constexpr float HeadroomDecibels = 3.f;

// Every 20 dB is a factor of ten in amplitude. With the headroom taken off, 0 dB gives 128 *
// 10^(-0.15), rounded to 91; +3 dB reaches the full 128, and -17 dB gives 13.
int MixerVolume(float decibels) {
    return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.f, (decibels - HeadroomDecibels) / 20.f)));
}

/// SDL's sound output, open for as long as this lives.
class Output {
public:
    Output()
        : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          open(started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferFrames) == 0) {}
    // Undoes only the steps that succeeded, in reverse order: the mixer is closed before the audio
    // subsystem it runs on.
    ~Output() {
        if (open) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool IsOpen() const { return open; }

private:
    // Must stay declared before `open`, whose initialiser reads it.
    bool started;
    bool open;
};

class SdlAudioDevice final : public IAudioDevice {
public:
    explicit SdlAudioDevice(std::filesystem::path resources) : resources(std::move(resources)) {
        if (!output.IsOpen())
            Log::Warning("Playing without sound: {}", SDL_GetError());
    }

    void Play(const AudioClip& clip, AudioBus bus, bool loop) override {
        if (!output.IsOpen())
            return;
        if (bus == AudioBus::Music)
            PlayMusic(clip, loop);
        else
            PlayEffect(clip, loop);
    }

    void Pause(const AudioClip& clip) override {
        // The stream is checked by clip, so pausing or stopping a clip that is not the current
        // music leaves that music alone.
        if (IsStreaming(clip))
            Mix_PauseMusic();
        else if (const auto effect = effects.find(clip.Name()); effect != effects.end())
            Mix_Pause(effect->second.channel);
    }

    void Stop(const AudioClip& clip) override {
        if (IsStreaming(clip))
            StopMusic();
        else if (const auto effect = effects.find(clip.Name()); effect != effects.end())
            Mix_HaltChannel(effect->second.channel);
    }

    void SetVolume(AudioBus bus, float decibels) override {
        if (!output.IsOpen())
            return;
        if (bus == AudioBus::Music) {
            Mix_VolumeMusic(MixerVolume(decibels));
        } else {
            // Kept as well as applied, because a channel added later has to be given the same
            // volume in `LoadEffect`.
            effectVolume = MixerVolume(decibels);
            Mix_Volume(AllChannels, effectVolume);
        }
    }

private:
    /// A decoded clip and the channel that is its alone.
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        int channel = 0;
    };

    void PlayEffect(const AudioClip& clip, bool loop) {
        const Effect& effect = LoadEffect(clip);
        if (!effect.samples)
            return;
        // Both tests are needed: `Mix_Paused` can still report a channel that was paused and then
        // halted. Such a channel is no longer playing, so the clip starts over. A resumed clip
        // keeps the looping it was started with.
        if (Mix_Playing(effect.channel) && Mix_Paused(effect.channel))
            Mix_Resume(effect.channel);
        else
            Mix_PlayChannel(effect.channel, effect.samples.get(), loop ? Forever : 0);
    }

    // An entry stays in the map even if its file cannot be read, so the failure is reported once
    // and later plays end quietly on the empty samples. The returned reference survives later
    // insertions, as `unordered_map` does not move its elements.
    const Effect& LoadEffect(const AudioClip& clip) {
        const auto [entry, isNew] = effects.try_emplace(clip.Name());
        Effect& effect = entry->second;
        if (!isNew)
            return effect;

        // The size already counts the new entry: the third clip makes three channels and takes
        // number 2. Entries are never erased, so the numbers stay unique.
        effect.channel = Mix_AllocateChannels(static_cast<int>(effects.size())) - 1;
        Mix_Volume(effect.channel, effectVolume);
        effect.samples.reset(Mix_LoadWAV(AudioClipFile(resources, clip).c_str()));
        if (!effect.samples)
            ReportUnreadable(clip);
        return effect;
    }

    void PlayMusic(const AudioClip& clip, bool loop) {
        if (IsStreaming(clip) && Mix_PausedMusic()) {
            Mix_ResumeMusic();
            return;
        }
        StopMusic();
        stream.reset(Mix_LoadMUS(AudioClipFile(resources, clip).c_str()));
        if (!stream) {
            ReportUnreadable(clip);
            return;
        }
        streamedClip = clip;
        Mix_PlayMusic(stream.get(), loop ? Forever : 0);
    }

    // Freeing the music also halts it. `streamedClip` keeps its old value, which is why
    // `IsStreaming` tests `stream` first.
    void StopMusic() { stream.reset(); }
    bool IsStreaming(const AudioClip& clip) const { return stream && streamedClip == clip; }

    static void ReportUnreadable(const AudioClip& clip) {
        Log::Error("The clip \"{}\" cannot be played: {}", clip.Name(), SDL_GetError());
    }

    std::filesystem::path resources;
    // Declared before the clips, which must be freed while it is still open.
    Output output;
    std::unordered_map<std::string, Effect> effects;
    int effectVolume = MixerVolume(0.f);
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    AudioClip streamedClip;
};

} // namespace

std::filesystem::path AudioClipFile(const std::filesystem::path& resources, const AudioClip& clip) {
    return resources / "audio" / (clip.Name() + ".ogg");
}

std::unique_ptr<IAudioDevice> OpenSdlAudioDevice(std::filesystem::path resources) {
    return std::make_unique<SdlAudioDevice>(std::move(resources));
}

} // namespace Engine
