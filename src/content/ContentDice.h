#pragma once

#include "content/ContentScriptable.h"
#include "content/enums/ActionEnums.h"
#include "content/enums/DieEnums.h"
#include "content/enums/EffectEnums.h"
#include "content/enums/TargetEnums.h"
#include "utility/tsv/TSVData.h"

#include <string>
#include <vector>

namespace Content {

/// Everything a die is made of: the heroes' and the enemies' dice, and the actions, keywords and status effects on
/// their sides. A lookup gives the first match, or null. Fields marked derived are left out of the files.
class ContentDice : public ContentScriptable<ContentDice> {
public:
    struct ParsedDieAction {
        DieActionType actionType = DieActionType::None;
        int actionValue = 0;
        std::vector<DieActionKeyword> actionKeywords;

        bool IsNone() const { return actionType == DieActionType::None; }

        /// Reads the columns that end in the suffix, "first" or "second".
        void Parse(const TSVRow& row, std::string_view suffix);
        void Describe(Archive& archive);
    };

    struct ParsedDieSide {
        /// Derived.
        int dieID = 0;
        DieSideID dieSideID = DieSideID::I;
        TargetType sideTarget = TargetType::Self;
        TargetEntityType sideTargetEntity = TargetEntityType::Any;
        ParsedDieAction actionFirst;
        ParsedDieAction actionSecond;
        int sideStaminaCost = 0;

        bool HasFirstAction() const { return !actionFirst.IsNone(); }
        bool HasSecondAction() const { return !actionSecond.IsNone(); }
        bool IsEmpty() const { return actionFirst.IsNone() && actionSecond.IsNone(); }
        /// The keywords of both actions, each once.
        std::vector<DieActionKeyword> SideKeywords() const;

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedHeroDieSide : ParsedDieSide {
        /// Derived: the tier that brings this side.
        int dieTier = 0;

        void Parse(const TSVRow& row);
    };

    /// Tier 0 holds all six sides; a later tier holds those that it can improve.
    struct ParsedHeroDieTier {
        int dieTier = 0;
        std::vector<ParsedHeroDieSide> dieSides;
        int tierUnlockShards = 0;
        /// The price of each side of this tier, in soft currency and in die experience.
        int sideUnlockSoft = 0;
        int sideUnlockXp = 0;

        const ParsedHeroDieSide* GetDieSide(DieSideID sideID) const;

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedDie {
        int dieID = 0;
        DieType dieType = DieType::None;

        virtual ~ParsedDie() = default;
        /// The sides of the die before any upgrade.
        virtual std::vector<const ParsedDieSide*> DieSides() const = 0;
    };

    struct ParsedHeroDie : ParsedDie {
        std::string dieName;
        std::string dieNameTranslationID;
        Engine::Sprite dieIconSprite;
        std::vector<ParsedHeroDieTier> heroDieTiers;

        std::vector<const ParsedDieSide*> DieSides() const override;
        const ParsedHeroDieTier* GetDieTier(int dieTier) const;

        void Describe(Archive& archive);
    };

    struct ParsedEnemyDie : ParsedDie {
        std::vector<ParsedDieSide> enemyDieSides;

        ParsedEnemyDie() { dieType = DieType::Enemy; }
        std::vector<const ParsedDieSide*> DieSides() const override;

        void Describe(Archive& archive);
    };

    struct ParsedActionType {
        DieActionType type = DieActionType::None;
        std::string descTranslationID;
        /// A fragment of the file name of the side icon that shows this action alone.
        std::string actionSpriteName;

        void Describe(Archive& archive);
    };

    struct ParsedActionKeyword {
        DieActionKeyword keyword = DieActionKeyword::Self;
        std::vector<float> values;
        std::string nameTranslationID;
        std::string descTranslationID;
        Engine::Sprite iconSprite;

        /// Both give the id itself when it has no translation.
        std::string NameTranslation() const;
        std::string DescTranslation() const;

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedEntityEffect {
        EntityEffectType effectID = EntityEffectType::None;
        EntityEffectPurpose effectPurpose = EntityEffectPurpose::Buff;
        std::string nameTranslationID;
        std::string descTranslationID;
        Engine::Sprite iconSprite;

        std::string NameTranslation() const;
        /// The description of a live effect.
        std::string DescTranslation(int effectValue, int effectDuration) const;
        /// The glossary's description, with "[X]" and "[Y]" for the numbers.
        std::string DescTranslation() const;

        void Describe(Archive& archive);
    };

    std::vector<ParsedHeroDie> heroesDice;
    std::vector<ParsedEnemyDie> enemiesDice;
    /// The easier (A) and the harder (B) enemy dice. The files give only the dice, and of those only the sides, that
    /// differ from `enemiesDice`; loading fills in the rest.
    std::vector<ParsedEnemyDie> enemiesDiceA;
    std::vector<ParsedEnemyDie> enemiesDiceB;
    std::vector<ParsedActionType> actionTypes;
    std::vector<ParsedActionKeyword> actionKeywords;
    std::vector<ParsedEntityEffect> entityEffects;

    /// The enemy dice of the difficulty that is configured right now.
    const std::vector<ParsedEnemyDie>& EnemiesDice() const;

    const ParsedHeroDie* GetHeroDie(int dieID) const;
    const ParsedEnemyDie* GetEnemyDie(int dieID) const;
    const ParsedEntityEffect* GetEntityEffect(EntityEffectType type) const;
    std::vector<const ParsedEntityEffect*> GetEntityEffects(EntityEffectPurpose purpose) const;
    const ParsedActionType* GetActionType(DieActionType type) const;
    const ParsedActionKeyword* GetActionKeyword(DieActionKeyword keyword) const;

    void Describe(Archive& archive);

private:
    void FillDerived() override;
};

} // namespace Content
