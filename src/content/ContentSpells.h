#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/SpellID.h"

#include <string>
#include <vector>

namespace Content {

/// Every spell's numbers, prices and texts.
class ContentSpells : public ContentScriptable<ContentSpells> {
public:
    struct ParsedSpell {
        SpellID spellID = SpellID::None;
        Engine::Sprite spellIconSprite;
        int value = 0;
        int duration = 0;
        /// A premium spell's charges are not capped.
        bool premium = false;
        std::string nameTranslationID;
        std::string descTranslationID;
        int costSoft = 0;
        int costHard = 0;

        std::string NameTranslation() const;
        std::string DescTranslation() const;

        void Describe(Archive& archive);
    };

    std::vector<ParsedSpell> spells;
    /// Stands for spells in general.
    Engine::Sprite spellIcon;

    /// Null for a spell that has no row.
    const ParsedSpell* GetSpell(SpellID spellID) const;

    void Describe(Archive& archive);
};

} // namespace Content
