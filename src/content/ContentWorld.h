#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/CharacterEnums.h"
#include "content/enums/WorldEnums.h"
#include "utility/tsv/TSVData.h"

#include <string>
#include <vector>

namespace Content {

/// The campaign: worlds, their levels and encounters, the characters and the story. A lookup gives the first match,
/// or null; one that goes through a world or a level throws a `ContentError` if that does not exist.
class ContentWorld : public ContentScriptable<ContentWorld> {
public:
    struct ParsedEncounter {
        /// From 1.
        int levelEncounter = 0;
        std::vector<std::string> encounterEnemies;
        /// Experience for clearing it: for the dice pass, and for the hero's dice.
        int passXp = 0;
        int diceXp = 0;

        static ParsedEncounter FromRow(const TSVRow& row);
        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedLevel {
        /// Derived, so left out of the files.
        WorldID worldID{};
        /// Unique over all worlds.
        int levelID = 0;
        /// Its number inside its world, from 1.
        int worldLevel = 0;
        std::string storyTranslationID;
        std::vector<ParsedEncounter> encounters;
        /// A reward text, such as "soft" or "dieshards;103".
        std::string firstReward;
        int firstRewardAmount = 0;
        LevelChallengeID challengeID = LevelChallengeID::Victory;
        int challengeValue = 0;
        std::string challengeReward;
        int challengeRewardAmount = 0;
        bool hardIndicator = false;
        int energyCost = 0;

        int NumberOfEncounters() const { return static_cast<int>(encounters.size()); }
        const ParsedEncounter* GetEncounter(int levelEncounter) const;

        static ParsedLevel FromRow(const TSVRow& row);
        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedWorld {
        WorldID worldID{};
        /// In play order.
        std::vector<ParsedLevel> levels;
        int requiredStars = 0;
        std::string worldName;
        std::string worldNameTranlationID;

        const std::vector<ParsedLevel>& Levels() const { return levels; }
        int NumberOfLevels() const { return static_cast<int>(levels.size()); }
        const ParsedLevel* GetLevel(int worldLevel) const;

        /// Appends an encounter to a level while the table is being built.
        void ParseEncounter(int worldLevel, ParsedEncounter encounter);
        void Describe(Archive& archive);
    };

    struct ParsedCharacter {
        /// For a hero, the name of its `HeroID`.
        std::string characterID;
        std::string characterName;
        CharacterType characterType = CharacterType::Hero;
        Engine::Sprite portraitSprite;
        std::string nameTranslationID;
        std::string storyTranslationID;

        /// `characterName` when there is no translation.
        std::string NameTranslation() const;
        /// The id itself when there is no translation.
        std::string StoryTranslation() const;

        void Describe(Archive& archive);
    };

    struct ParsedSentence {
        std::string characterID;
        std::string textTranslationID;

        void Describe(Archive& archive);
    };

    struct ParsedDialogue {
        WorldID worldID{};
        int worldLevel = 0;
        DialogueTrigger trigger = DialogueTrigger::battle_start;
        std::vector<ParsedSentence> sentences;

        void Describe(Archive& archive);
    };

    std::vector<ParsedWorld> worlds;
    std::vector<ParsedCharacter> characters;
    std::vector<ParsedDialogue> dialogues;

    const ParsedWorld* GetWorld(WorldID worldID) const;
    const std::vector<ParsedLevel>& GetWorldLevels(WorldID worldID) const;
    int NumberOfLevelsInWorld(WorldID worldID) const;
    /// The number of the level that is listed last.
    int GetLastWorldLevel(WorldID worldID) const;
    const ParsedLevel* GetLevel(WorldID worldID, int worldLevel) const;
    const ParsedLevel* GetLevel(int levelID) const;
    const std::vector<ParsedEncounter>& GetLevelEncounters(WorldID worldID, int worldLevel) const;
    const ParsedCharacter* GetCharacter(std::string_view characterID) const;
    const ParsedDialogue* GetDialogue(WorldID worldID, int worldLevel, DialogueTrigger trigger) const;
    const ParsedDialogue* GetBattleStartDialogue(WorldID worldID, int worldLevel) const;
    const ParsedDialogue* GetBattleEndDialogue(WorldID worldID, int worldLevel) const;

    void Describe(Archive& archive);

private:
    void FillDerived() override;
};

} // namespace Content
