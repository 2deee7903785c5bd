/*
 * Plays clips through audio sources that are made on demand as child nodes and kept in a map under
 * the clip's name. Each source feeds either the music or the sound mixer, and switching one off
 * lowers that mixer's volume rather than stopping its sources. The switches themselves live in the
 * settings of the save, from which `Init` sets both volumes.
 */
#include "core/audio/AudioManager.h"

#include "data/save/GameData.h"
#include "utility/collections/RandomPicks.h"

namespace Kestrun {
namespace {

// As decibels, -80 leaves 10^(-80/20) = 0.0001 of the amplitude, while 0 leaves it unchanged.
constexpr float MinDB = -80.f;
constexpr float MaxDBMusic = -8.f;
constexpr float MaxDBSounds = 0.f;

SettingsData& Switches() {
    return GameData::SettingsData();
}

} // namespace

void AudioManager::PlaySound(AudioClip GameSoundsSO::* sound) {
    if (HasInstance())
        Instance()->Play(Instance()->DefaultGameSounds().*sound);
}

void AudioManager::PlaySound(std::vector<AudioClip> GameSoundsSO::* sounds) {
    if (HasInstance())
        Instance()->Play(IEnumerableExtensions::RandomElement(Instance()->DefaultGameSounds().*sounds));
}

void AudioManager::Init() {
    Manager::Init();
    MusicVolume(MusicEnabled());
    SoundVolume(SoundsEnabled());
}

bool AudioManager::MusicEnabled() const {
    return Switches().musicEnabled;
}

bool AudioManager::SoundsEnabled() const {
    return Switches().soundsEnabled;
}

bool AudioManager::VibrationsEnabled() const {
    return Switches().vibrationsEnabled;
}

void AudioManager::EnableMusic(bool enable) {
    Switches().musicEnabled = enable;
}

void AudioManager::EnableSounds(bool enable) {
    Switches().soundsEnabled = enable;
}

void AudioManager::EnableVibrations(bool enable) {
    Switches().vibrationsEnabled = enable;
}

void AudioManager::MusicVolume(bool enable) {
    musicMixer.SetVolume(enable ? MaxDBMusic : MinDB);
}

void AudioManager::SoundVolume(bool enable) {
    soundMixer.SetVolume(enable ? MaxDBSounds : MinDB);
}

void AudioManager::Play(const AudioClip& clip, bool playOnAwake, bool loop, bool isMusic) {
    if (!clip) {
        LogWarning("AudioClip is empty");
        return;
    }
    // The name alone is the key, so two clips of the same name share the source of whichever was
    // played first.
    if (!AudioClipHasSource(clip))
        CreateAudioSourceFor(clip, playOnAwake, loop, isMusic);
    GetAudioSourceOf(clip).Play();
}

void AudioManager::PlayMusic(const AudioClip& clip) {
    // The old source stays in the map for the next time its clip is played. An empty clip ends the
    // music too: the old one stops, and `Play` then returns early.
    if (currentMusicClip)
        Stop(currentMusicClip);
    currentMusicClip = clip;
    Play(clip, true, true, true);
}

// A clip that was never played has no source and is passed over without a warning, as in `Stop`.
void AudioManager::Pause(const AudioClip& clip) {
    if (!clip)
        LogWarning("Can't pause cause AudioClip is empty");
    else if (AudioClipHasSource(clip))
        GetAudioSourceOf(clip).Pause();
}

void AudioManager::Stop(const AudioClip& clip) {
    if (!clip)
        LogWarning("Can't stop cause AudioClip is empty");
    else if (AudioClipHasSource(clip))
        GetAudioSourceOf(clip).Stop();
}

void AudioManager::CreateAudioSourceFor(const AudioClip& clip, bool playOnAwake, bool loop, bool isMusic) {
    auto& source = GetNode().AddChild(clip.Name()).Add<AudioSource>(clip);
    source.output = (isMusic ? musicMixer : soundMixer).Bus();
    source.playOnAwake = playOnAwake;
    source.loop = loop;
    clipsMapSources[clip.Name()] = source;
}

} // namespace Kestrun
