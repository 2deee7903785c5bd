#pragma once

#include "core/Manager.h"
#include "core/audio/GameSoundsSO.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Kestrun {

/// Plays the game's sounds and music, and holds the player's switches for them. Each clip has one source, made when
/// it is first played.
class AudioManager : public Core::Manager<AudioManager> {
public:
    /// The short way to play an effect of the table: `AudioManager::PlaySound(&GameSoundsSO::endTurn)`. Of a list it
    /// plays one at random. Where there is no manager, as in a simulated battle, it does nothing.
    static void PlaySound(AudioClip GameSoundsSO::* sound);
    static void PlaySound(std::vector<AudioClip> GameSoundsSO::* sounds);

    /// Applies the switches of the save.
    void Init() override;

    const GameSoundsSO& DefaultGameSounds() const { return GameSoundsSO::Instance(); }

    bool MusicEnabled() const;
    bool SoundsEnabled() const;
    bool VibrationsEnabled() const;
    /// These only set the flag in the save. `MusicVolume` and `SoundVolume` make it heard.
    void EnableMusic(bool enable);
    void EnableSounds(bool enable);
    void EnableVibrations(bool enable);

    /// What is switched off plays on, too quietly to hear.
    void MusicVolume(bool enable);
    void SoundVolume(bool enable);

    /// Restarts a clip that is playing. The flags count only the first time that a clip is played.
    void Play(const AudioClip& clip, bool playOnAwake = false, bool loop = false, bool isMusic = false);
    /// Loops the clip in place of the music before it.
    void PlayMusic(const AudioClip& clip);
    void Pause(const AudioClip& clip);
    void Stop(const AudioClip& clip);

    bool AudioClipHasSource(const AudioClip& clip) const { return clipsMapSources.contains(clip.Name()); }
    /// The clip must have one.
    AudioSource& GetAudioSourceOf(const AudioClip& clip) const { return *clipsMapSources.at(clip.Name()); }
    void CreateAudioSourceFor(const AudioClip& clip, bool playOnAwake, bool loop, bool isMusic);

private:
    AudioMixerGroup soundMixer{AudioBus::Sounds};
    AudioMixerGroup musicMixer{AudioBus::Music};
    std::unordered_map<std::string, Ref<AudioSource>> clipsMapSources;
    AudioClip currentMusicClip;
};

} // namespace Kestrun
