/*
 * Names the campaign's worlds, the moments for story dialogues and the challenges of levels. Each
 * enumeration comes with an `EnumNames` overload that pairs members with texts. No enumeration
 * here has a `None`, so a zeroed value is a real one: the first world, `battle_start` or
 * `Victory`.
 */
#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The worlds of the campaign.
enum class WorldID { VuvoradozCastellum, VuvoradozGardens };

constexpr auto EnumNames(WorldID) {
    using enum WorldID;
    return NameTable<WorldID>({{VuvoradozCastellum, "VuvoradozCastellum"}, {VuvoradozGardens, "VuvoradozGardens"}});
}

/// The moment at which a story dialogue plays.
enum class DialogueTrigger { battle_start, battle_end };

constexpr auto EnumNames(DialogueTrigger) {
    using enum DialogueTrigger;
    return NameTable<DialogueTrigger>({{battle_start, "battle_start"}, {battle_end, "battle_end"}});
}

/// What a level's challenge asks. X is the level's `challengeValue`.
enum class LevelChallengeID {
    // The numbers follow the order, from 0 here to 13 for `WinWithNoBuff`, so a new challenge put
    // at the end leaves the others' numbers as they are.
    Victory,
    WinAboveXHealth,
    WinLosingXHealth,
    WinBelowXTurns,
    KillXEnemiesWithVenom,
    StackXVenomOnOne,
    KillEnemyWithShackle,
    KillXEnemiesInOneTurn,
    KillWithCounter,
    KillEnemyWithMark,
    KillWithUntapped,
    StackXStressOnOne,
    KillXWithTorment,
    WinWithNoBuff
};

constexpr auto EnumNames(LevelChallengeID) {
    using enum LevelChallengeID;
    return NameTable<LevelChallengeID>({
        {Victory, "Victory"},
        {WinAboveXHealth, "WinAboveXHealth"},
        {WinLosingXHealth, "WinLosingXHealth"},
        {WinBelowXTurns, "WinBelowXTurns"},
        {KillXEnemiesWithVenom, "KillXEnemiesWithVenom"},
        {StackXVenomOnOne, "StackXVenomOnOne"},
        {KillEnemyWithShackle, "KillEnemyWithShackle"},
        {KillXEnemiesInOneTurn, "KillXEnemiesInOneTurn"},
        {KillWithCounter, "KillWithCounter"},
        {KillEnemyWithMark, "KillEnemyWithMark"},
        {KillWithUntapped, "KillWithUntapped"},
        {StackXStressOnOne, "StackXStressOnOne"},
        {KillXWithTorment, "KillXWithTorment"},
        {WinWithNoBuff, "WinWithNoBuff"},
    });
}

} // namespace Content
