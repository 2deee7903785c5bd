/*
 * Connects a battle to the rest of the game by passing its requests on to the managers and global
 * events that serve them. The class adds no state of its own, and the managers reached through
 * Instance() have to exist before the battle calls. Only the music needs a decision here: a random
 * battle track of the given world.
 */
#include "battle_view/BattleHost.h"

#include "battle_view/dialogues/DialogueManager.h"
#include "core/GameEvents.h"
#include "core/ITutorialStatus.h"
#include "core/SceneManagerHelper.h"
#include "core/audio/AudioManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/windows/WindowController.h"

namespace Kestrun::Gameplay {

bool BattleHost::SpellsUnlocked() const {
    return TutorialStatus().SpellsUnlocked();
}

bool BattleHost::IsPaused() const {
    return WindowController::Instance()->IsGameplaySettingsWindowOpened();
}

void BattleHost::GameplayReady() {
    GameEvents::OnGameplayReady.Raise();
}

Routine BattleHost::ShowDialogue(DialogueTrigger trigger) {
    return DialogueManager::Instance()->ShowDialogue(trigger);
}

void BattleHost::PlaySound(AudioClip GameSoundsSO::* sound) {
    AudioManager::PlaySound(sound);
}

void BattleHost::PlayRandomSound(std::vector<AudioClip> GameSoundsSO::* sounds) {
    AudioManager::PlaySound(sounds);
}

void BattleHost::PlayBattleMusic(WorldID world) {
    const auto* music = GameSoundsSO::Instance().GetWorldTracks(world);
    // A world without battle tracks leaves the music as it is, and the random pick below never
    // faces an empty list.
    if (!music || music->BattleTracks().empty())
        return;
    const auto& tracks = music->BattleTracks();
    // The index relies on Range leaving out its upper bound: three tracks give 0, 1 or 2.
    AudioManager::Instance()->PlayMusic(
        tracks[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tracks.size())))]);
}

void BattleHost::SendEvent(std::string_view name) {
    AnalyticsManager::SendEvent(std::string(name));
}

void BattleHost::LoadMenu() {
    SceneManagerHelper::LoadMenu();
}

} // namespace Kestrun::Gameplay
