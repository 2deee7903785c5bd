/*
 * Finds a spell's row and turns its translation ids into text, with `DescTranslation` choosing by
 * `spellID` which of the row's numbers goes into the description.
 */
#include "content/ContentSpells.h"

#include "content/ContentConstants.h"
#include "localization/LocalizationManager.h"
#include "utility/collections/Collections.h"

namespace Content {

std::string ContentSpells::ParsedSpell::NameTranslation() const {
    return Translate(nameTranslationID);
}

std::string ContentSpells::ParsedSpell::DescTranslation() const {
    using enum SpellID;
    switch (spellID) {
    case Reroll:
    case Heal:
    case Shield:
    case GlobalDamage:
    case SecondWind:
    case Pressure:
    case Headwind: return Translate(descTranslationID, value);
    case Weak: return Translate(descTranslationID, duration);
    // The text shows how many whole times `invigorateMulti` fits into `duration`: 7 with a divisor
    // of 2 gives 3. A divisor of 0 shows 0, because an integer division by it would be undefined.
    case Invigorate: {
        const int divisor = ContentConstants::Instance().invigorateMulti;
        return Translate(descTranslationID, divisor != 0 ? duration / divisor : 0);
    }
    // A spell without a case gets these literal markers in its text, so a new spell whose
    // description holds a number needs a case above.
    default: return Translate(descTranslationID, "[X]", "[Y]");
    }
}

void ContentSpells::ParsedSpell::Describe(Archive& archive) {
    archive.Field("spellID", spellID);
    archive.Field("spellIconSprite", spellIconSprite);
    archive.Field("value", value);
    archive.Field("duration", duration);
    archive.Field("premium", premium);
    archive.Field("nameTranslationID", nameTranslationID);
    archive.Field("descTranslationID", descTranslationID);
    archive.Field("costSoft", costSoft);
    archive.Field("costHard", costHard);
}

const ContentSpells::ParsedSpell* ContentSpells::GetSpell(SpellID spellID) const {
    return FindBy(spells, &ParsedSpell::spellID, spellID);
}

void ContentSpells::Describe(Archive& archive) {
    archive.Field("spells", spells);
    archive.Field("spellIcon", spellIcon);
}

} // namespace Content
