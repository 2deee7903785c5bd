/*
 * Numbers the spells and pairs each with its name through a table found by overload on the
 * enumeration's type.
 */
#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The spells.
enum class SpellID {
    None = -1,
    Reroll,
    Clockwork,
    Cleanse,
    Heal,
    Rest,
    Blessing,
    Untap,
    Monentum,
    PainTransfer,
    // Some names also occur in `EntityEffectType` with other numbers: `Mark` is 9 here and 0
    // there, `SecondWind` 16 here and 15 there. Convert by meaning, not by cast.
    Mark,
    Weak,
    Shatter,
    Shackle,
    Dissolve,
    Shield,
    GlobalDamage,
    SecondWind,
    Invigorate,
    Pressure,
    Headwind
};

constexpr auto EnumNames(SpellID) {
    using enum SpellID;
    return NameTable<SpellID>({
        {None, "None"},
        {Reroll, "Reroll"},
        {Clockwork, "Clockwork"},
        {Cleanse, "Cleanse"},
        {Heal, "Heal"},
        {Rest, "Rest"},
        {Blessing, "Blessing"},
        {Untap, "Untap"},
        {Monentum, "Monentum"},
        {PainTransfer, "PainTransfer"},
        {Mark, "Mark"},
        {Weak, "Weak"},
        {Shatter, "Shatter"},
        {Shackle, "Shackle"},
        {Dissolve, "Dissolve"},
        {Shield, "Shield"},
        {GlobalDamage, "GlobalDamage"},
        {SecondWind, "SecondWind"},
        {Invigorate, "Invigorate"},
        {Pressure, "Pressure"},
        {Headwind, "Headwind"},
    });
}

} // namespace Content
