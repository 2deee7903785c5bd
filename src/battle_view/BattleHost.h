#pragma once

#include "battle/presentation/IBattleHost.h"

namespace Kestrun::Gameplay {

/// The real game around a battle: its tutorials, dialogues, sounds, analytics and scenes.
class BattleHost final : public Component, public IBattleHost {
public:
    bool SpellsUnlocked() const override;
    bool IsPaused() const override;
    void GameplayReady() override;
    Routine ShowDialogue(DialogueTrigger trigger) override;

    void PlaySound(AudioClip GameSoundsSO::* sound) override;
    void PlayRandomSound(std::vector<AudioClip> GameSoundsSO::* sounds) override;
    void PlayBattleMusic(WorldID world) override;

    void SendEvent(std::string_view name) override;
    void LoadMenu() override;
};

} // namespace Kestrun::Gameplay
