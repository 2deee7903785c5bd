/*
 * Lists the status effects and the purposes they serve, and gives each enumeration a compile-time
 * table that pairs its members with their names. The tables are overloads of one function, told
 * apart by an unused parameter, so generic code can pass a value of the enumeration and get the
 * right one. A new member needs an entry in both the enumeration and its table.
 */
#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The status effects. No rule uses `UseDieTwice`.
enum class EntityEffectType {
    None = -1,
    // Counting starts here at 0 and has no gaps up to `SpawnWeed`, which is 46. A member added in
    // the middle moves the number of each one after it.
    Mark,
    Weak,
    Venom,
    Mold,
    Stun,
    Crippled,
    Exhausted,
    Slow,
    Shackled,
    RemoveShield,
    Dodge,
    Leech,
    Counter,
    Taunt,
    Armored,
    SecondWind,
    Critical,
    Momentum,
    Blessed,
    UseDieTwice,
    Invigorated,
    MagicBarrier,
    Cursed,
    Weed,
    Drunk,
    Coward,
    BlessedAll,
    Focused,
    Protection,
    DeepBreath,
    Ossified,
    Cornered,
    Stressed,
    Sticky,
    ShortBreath,
    Dazed,
    ToxicBlast,
    Thorny,
    Rabid,
    Heavy,
    Hybrid,
    Blooming,
    // The stance effects are 42 to 45, while the members of `VizagoStanceType` with the same names
    // are 0 to 3. A plain cast between the two picks the wrong member: 0 is `Mark` here.
    Stance1,
    Stance2,
    Stance3,
    Stance4,
    SpawnWeed
};

constexpr auto EnumNames(EntityEffectType) {
    using enum EntityEffectType;
    return NameTable<EntityEffectType>({
        {None, "None"},
        {Mark, "Mark"},
        {Weak, "Weak"},
        {Venom, "Venom"},
        {Mold, "Mold"},
        {Stun, "Stun"},
        {Crippled, "Crippled"},
        {Exhausted, "Exhausted"},
        {Slow, "Slow"},
        {Shackled, "Shackled"},
        {RemoveShield, "RemoveShield"},
        {Dodge, "Dodge"},
        {Leech, "Leech"},
        {Counter, "Counter"},
        {Taunt, "Taunt"},
        {Armored, "Armored"},
        {SecondWind, "SecondWind"},
        {Critical, "Critical"},
        {Momentum, "Momentum"},
        {Blessed, "Blessed"},
        {UseDieTwice, "UseDieTwice"},
        {Invigorated, "Invigorated"},
        {MagicBarrier, "MagicBarrier"},
        {Cursed, "Cursed"},
        {Weed, "Weed"},
        {Drunk, "Drunk"},
        {Coward, "Coward"},
        {BlessedAll, "BlessedAll"},
        {Focused, "Focused"},
        {Protection, "Protection"},
        {DeepBreath, "DeepBreath"},
        {Ossified, "Ossified"},
        {Cornered, "Cornered"},
        {Stressed, "Stressed"},
        {Sticky, "Sticky"},
        {ShortBreath, "ShortBreath"},
        {Dazed, "Dazed"},
        {ToxicBlast, "ToxicBlast"},
        {Thorny, "Thorny"},
        {Rabid, "Rabid"},
        {Heavy, "Heavy"},
        {Hybrid, "Hybrid"},
        {Blooming, "Blooming"},
        {Stance1, "Stance1"},
        {Stance2, "Stance2"},
        {Stance3, "Stance3"},
        {Stance4, "Stance4"},
        {SpawnWeed, "SpawnWeed"},
    });
}

/// Cleansing removes debuffs and silence removes buffs; neither touches a unique effect.
enum class EntityEffectPurpose { Buff, Debuff, Unique };

constexpr auto EnumNames(EntityEffectPurpose) {
    using enum EntityEffectPurpose;
    return NameTable<EntityEffectPurpose>({{Buff, "Buff"}, {Debuff, "Debuff"}, {Unique, "Unique"}});
}

} // namespace Content
