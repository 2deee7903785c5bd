#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/WorldEnums.h"
#include "utility/Prelude.h"

#include <string_view>
#include <vector>

namespace Kestrun {

/// Says which clip the game plays on each occasion.
class GameSoundsSO : public AssetsScriptable<GameSoundsSO> {
public:
    static constexpr std::string_view TypeName = "GameSoundsSO";

    /// The battle music of a world.
    struct WorldTracks {
        Content::WorldID worldID{};
        std::vector<AudioClip> battleTracks;

        Content::WorldID WorldID() const { return worldID; }
        const std::vector<AudioClip>& BattleTracks() const { return battleTracks; }

        void Describe(Archive& archive);
    };

    // The menu's pages
    AudioClip menuShop;
    AudioClip menuHeroes;
    AudioClip menuMap;
    AudioClip menuDice;
    AudioClip menuPvp;

    // Windows and what happens in them
    AudioClip mergeHero;
    AudioClip menuSettingsPopup;
    AudioClip menuGlossaryPopup;
    /// An ordinary button.
    AudioClip menuPopup;
    AudioClip menuPopupClose;
    /// Despite its name, a window opening.
    AudioClip menuPopupOkClose;
    AudioClip menuDuplicatesMerge;
    AudioClip menuUpgrade;
    AudioClip menuReward;
    AudioClip menuDefeat;
    AudioClip menuEquipWeapon;
    /// An info window opening or closing.
    AudioClip basicMenu;
    AudioClip detailsTab;
    AudioClip tab;

    // Battle
    AudioClip turnStartDiceShake;
    /// One at random for each roll.
    std::vector<AudioClip> diceRoll;
    AudioClip diceReroll;
    AudioClip spellBook;
    AudioClip spell;
    AudioClip endTurn;
    AudioClip basicAttack;
    AudioClip rangedAttack;
    AudioClip globalAttack;
    AudioClip takeDamage;
    AudioClip takeVenomDamage;
    AudioClip takeShieldDamage;
    AudioClip gainShield;
    AudioClip dodgeSuccess;
    AudioClip gainHealth;
    AudioClip gainStamina;
    AudioClip cleanse;
    /// A helping status effect.
    AudioClip buff;
    /// A harmful status effect that has no clip of its own.
    AudioClip debuff;
    AudioClip debuffVenom;
    AudioClip debuffShackle;

    AudioClip menuTrack;
    std::vector<WorldTracks> worldTracks;

    /// One at random for an enemy's death.
    std::vector<AudioClip> enemies;

    const WorldTracks* GetWorldTracks(WorldID worldID) const;

    void Describe(Archive& archive);
};

} // namespace Kestrun
