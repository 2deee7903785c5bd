/*
 * Ties a two-picture switch to a stored setting: on start the switch is drawn from the setting,
 * and a tap flips the switch first and then writes its new state back.
 */
#include "ui/settings/SettingToogle.h"

#include "core/audio/AudioManager.h"
#include "data/save/GameData.h"

namespace Kestrun {

bool SettingToogle::ReadSetting() const {
    const AudioManager& audio = *AudioManager::Instance();
    switch (settingType) {
    case SettingType::Music: return audio.MusicEnabled();
    case SettingType::Sounds: return audio.SoundsEnabled();
    case SettingType::Vibrations: return audio.VibrationsEnabled();
    case SettingType::DiceRollAnim: return GameData::SettingsData().autoSkip;
    }
    // Reached only with a value outside the enum. Leaving out a `default` lets compilers warn when
    // a new setting has no case.
    return false;
}

void SettingToogle::SetToggle(bool state) {
    toggleState = state;
    toogleOn->SetActive(state);
    toogleOff->SetActive(!state);
}

void SettingToogle::ActionToogle() {
    SetToggle(!toggleState);
    SetSetting(toggleState);
}

void SettingToogle::SetSetting(bool state) const {
    AudioManager& audio = *AudioManager::Instance();
    switch (settingType) {
    case SettingType::Music:
        audio.EnableMusic(state);
        audio.MusicVolume(state);
        break;
    case SettingType::Sounds:
        audio.EnableSounds(state);
        audio.SoundVolume(state);
        break;
    case SettingType::Vibrations: audio.EnableVibrations(state); break;
    case SettingType::DiceRollAnim: GameData::SettingsData().autoSkip = state; break;
    }
    // Requested for every type, so a new case above needs no save call of its own.
    GameData::InvokeSave();
}

} // namespace Kestrun
