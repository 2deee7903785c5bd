/*
 * Answers questions about the campaign by searching nested lists: worlds hold levels and levels
 * hold encounters, while characters and dialogues stand beside them. The lookups build on each
 * other, so `GetLevelEncounters` goes through `GetLevel`, which goes through `GetWorldLevels` and
 * `GetWorld`. Records come back as pointers and references into these lists, so they hold only
 * until the lists change. `FillDerived` has to run once the worlds and their levels are in place.
 */
#include "content/ContentWorld.h"

#include "localization/LocalizationManager.h"
#include "utility/collections/Collections.h"

#include <algorithm>

namespace Content {

void ContentWorld::ParsedEncounter::Describe(Archive& archive) {
    archive.Field("levelEncounter", levelEncounter);
    archive.Field("encounterEnemies", encounterEnemies);
    archive.Field("passXp", passXp);
    archive.Field("diceXp", diceXp);
}

const ContentWorld::ParsedEncounter* ContentWorld::ParsedLevel::GetEncounter(int levelEncounter) const {
    return FindBy(encounters, &ParsedEncounter::levelEncounter, levelEncounter);
}

void ContentWorld::ParsedLevel::Describe(Archive& archive) {
    archive.Field("levelID", levelID);
    archive.Field("worldLevel", worldLevel);
    archive.Field("storyTranslationID", storyTranslationID);
    archive.Field("encounters", encounters);
    archive.Field("firstReward", firstReward);
    archive.Field("firstRewardAmount", firstRewardAmount);
    archive.Field("challengeID", challengeID);
    archive.Field("challengeValue", challengeValue);
    archive.Field("challengeReward", challengeReward);
    archive.Field("challengeRewardAmount", challengeRewardAmount);
    archive.Field("hardIndicator", hardIndicator);
    archive.Field("energyCost", energyCost);
}

const ContentWorld::ParsedLevel* ContentWorld::ParsedWorld::GetLevel(int worldLevel) const {
    return FindBy(levels, &ParsedLevel::worldLevel, worldLevel);
}

// The level has to be in the list already, or this throws, so add the levels before their
// encounters. Encounters keep the order of the calls. A `levelEncounter` that is added twice is
// stored twice, and `GetEncounter` then finds the first.
void ContentWorld::ParsedWorld::ParseEncounter(int worldLevel, ParsedEncounter encounter) {
    ParsedLevel* const level = FindBy(levels, &ParsedLevel::worldLevel, worldLevel);
    Required(level, "level {} in {}", worldLevel, worldID).encounters.push_back(std::move(encounter));
}

void ContentWorld::ParsedWorld::Describe(Archive& archive) {
    archive.Field("worldID", worldID);
    archive.Field("levels", levels);
    archive.Field("requiredStars", requiredStars);
    archive.Field("worldName", worldName);
    archive.Field("worldNameTranlationID", worldNameTranlationID);
}

std::string ContentWorld::ParsedCharacter::NameTranslation() const {
    return TranslateOr(nameTranslationID, characterName);
}

std::string ContentWorld::ParsedCharacter::StoryTranslation() const {
    return TranslateOr(storyTranslationID, storyTranslationID);
}

void ContentWorld::ParsedCharacter::Describe(Archive& archive) {
    archive.Field("characterID", characterID);
    archive.Field("characterName", characterName);
    archive.Field("characterType", characterType);
    archive.Field("portraitSprite", portraitSprite);
    archive.Field("nameTranslationID", nameTranslationID);
    archive.Field("storyTranslationID", storyTranslationID);
}

void ContentWorld::ParsedSentence::Describe(Archive& archive) {
    archive.Field("characterID", characterID);
    archive.Field("textTranslationID", textTranslationID);
}

void ContentWorld::ParsedDialogue::Describe(Archive& archive) {
    archive.Field("worldID", worldID);
    archive.Field("worldLevel", worldLevel);
    archive.Field("trigger", trigger);
    archive.Field("sentences", sentences);
}

const ContentWorld::ParsedWorld* ContentWorld::GetWorld(WorldID worldID) const {
    return FindBy(worlds, &ParsedWorld::worldID, worldID);
}

const std::vector<ContentWorld::ParsedLevel>& ContentWorld::GetWorldLevels(WorldID worldID) const {
    return Required(GetWorld(worldID), "world {}", worldID).levels;
}

// A count, not a level number: levels numbered 1, 2 and 4 give 3 here, while `GetLastWorldLevel`
// gives 4.
int ContentWorld::NumberOfLevelsInWorld(WorldID worldID) const {
    return static_cast<int>(GetWorldLevels(worldID).size());
}

int ContentWorld::GetLastWorldLevel(WorldID worldID) const {
    const auto& levels = GetWorldLevels(worldID);
    // The null for an empty list makes `Required` throw, so `back()` is not called on a world
    // without levels. The position decides, not the number: levels listed as 1, 3, 2 give 2.
    return Required(levels.empty() ? nullptr : &levels.back(), "level in {}", worldID).worldLevel;
}

// A missing level gives null, but a missing world throws.
const ContentWorld::ParsedLevel* ContentWorld::GetLevel(WorldID worldID, int worldLevel) const {
    return FindBy(GetWorldLevels(worldID), &ParsedLevel::worldLevel, worldLevel);
}

// Goes through the worlds in order and stops at the first hit. An unknown id gives null, without
// the throw that the other overload has for an unknown world.
const ContentWorld::ParsedLevel* ContentWorld::GetLevel(int levelID) const {
    for (const ParsedWorld& world : worlds) {
        if (const ParsedLevel* level = FindBy(world.levels, &ParsedLevel::levelID, levelID))
            return level;
    }
    return nullptr;
}

// A missing world and a missing level both throw, so the caller needs no null check, but the list
// can still be empty.
const std::vector<ContentWorld::ParsedEncounter>& ContentWorld::GetLevelEncounters(WorldID worldID,
                                                                                   int worldLevel) const {
    return Required(GetLevel(worldID, worldLevel), "level {} in {}", worldLevel, worldID).encounters;
}

const ContentWorld::ParsedCharacter* ContentWorld::GetCharacter(std::string_view characterID) const {
    return FindBy(characters, &ParsedCharacter::characterID, characterID);
}

const ContentWorld::ParsedDialogue* ContentWorld::GetDialogue(WorldID worldID, int worldLevel,
                                                              DialogueTrigger trigger) const {
    // All three have to match, so a level can have a separate dialogue for each trigger. Of
    // duplicates, the one listed first wins.
    const auto found = std::ranges::find_if(dialogues, [&](const ParsedDialogue& dialogue) {
        return dialogue.worldID == worldID && dialogue.worldLevel == worldLevel && dialogue.trigger == trigger;
    });
    return found != dialogues.end() ? &*found : nullptr;
}

const ContentWorld::ParsedDialogue* ContentWorld::GetBattleStartDialogue(WorldID worldID, int worldLevel) const {
    return GetDialogue(worldID, worldLevel, DialogueTrigger::battle_start);
}

const ContentWorld::ParsedDialogue* ContentWorld::GetBattleEndDialogue(WorldID worldID, int worldLevel) const {
    return GetDialogue(worldID, worldLevel, DialogueTrigger::battle_end);
}

void ContentWorld::Describe(Archive& archive) {
    archive.Field("worlds", worlds);
    archive.Field("characters", characters);
    archive.Field("dialogues", dialogues);
}

// `ParsedLevel::Describe` leaves `worldID` out, so a level read from an archive holds only the
// default until this copies the id down from its world. An id that `ParsedLevel::Parse` took from
// a row is overwritten too.
void ContentWorld::FillDerived() {
    for (ParsedWorld& world : worlds) {
        for (ParsedLevel& level : world.levels)
            level.worldID = world.worldID;
    }
}

} // namespace Content
