#pragma once

#include "battle/BattleFwd.h"
#include "content/enums/WorldEnums.h"

#include <string_view>
#include <vector>

namespace Kestrun {
class GameSoundsSO;
}

namespace Kestrun::Gameplay {

/// The game around a battle. By default there is none: all is unlocked, and nothing is heard, sent or loaded.
class IBattleHost {
public:
    virtual ~IBattleHost() = default;

    /// Until then the hero's dice are built without their mana side.
    virtual bool SpellsUnlocked() const { return true; }
    /// Whether the battle's settings window is open.
    virtual bool IsPaused() const { return false; }

    /// The level and the hero are prepared: the moment for `GameEvents::OnGameplayReady`.
    virtual void GameplayReady() {}
    /// Ends when the selected level's dialogue is closed, and at once when it has none.
    virtual Routine ShowDialogue(DialogueTrigger) { return {}; }

    virtual void PlaySound(AudioClip GameSoundsSO::*) {}
    virtual void PlayRandomSound(std::vector<AudioClip> GameSoundsSO::*) {}
    /// One of the world's battle tracks, at random.
    virtual void PlayBattleMusic(WorldID) {}

    /// An analytics event without parameters.
    virtual void SendEvent(std::string_view /*name*/) {}
    virtual void LoadMenu() {}
};

} // namespace Kestrun::Gameplay
