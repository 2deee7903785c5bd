/*
 * Turns JSON text into a save document and back, and migrates documents of earlier versions. Parse
 * reads through a wrapper that insists on the account and battle objects before it describes the
 * rest. ValidateData then checks those two records and lets CheckVersion convert heroes and dice
 * according to the stamp.
 */
#include "data/save/GameDataSO.h"

#include "data/records/EmptyRecord.h"
#include "utility/serialization/Json.h"

#include <array>
#include <span>
#include <utility>

namespace Kestrun {
namespace {

constexpr FieldName AccountKey = "accountData";
constexpr FieldName BattleKey = "battleData";

/// What an unstamped save's hero tiers become, and the experience that its dice get for their sides, from tier 1 up.
constexpr std::array UnstampedHeroTiers{1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 50};
constexpr std::array UnstampedDieExp{40, 90, 190};

// Tier 1 is the first entry. A tier outside the table gives none, and the caller then leaves the
// value alone: hero tier 3 becomes 8, but 14 stays 14.
std::optional<int> ForTier(std::span<const int> table, int tier) {
    if (tier < 1 || std::cmp_greater(tier, table.size()))
        return std::nullopt;
    return table[static_cast<std::size_t>(tier) - 1];
}

void MigrateUnstamped(GameDataSO& document) {
    for (HeroData& hero : document.heroesData) {
        if (const auto tier = ForTier(UnstampedHeroTiers, hero.UnlockedTier()))
            hero.SetTier(*tier);
    }
    for (DieData& die : document.diceData) {
        // Every die loses its sides, even one whose tier has no entry in the experience table.
        die.ClearTiersData();
        if (const auto exp = ForTier(UnstampedDieExp, die.Tier()))
            die.Exp().CreditBalance(*exp);
    }
}

/// Reads a document, and fails on an object that is no save at all.
struct CheckedDocument {
    GameDataSO document;

    // The presence check is needed here because the document's own description lets an absent
    // field keep its starting state.
    void Describe(Archive& archive) {
        for (const auto key : {AccountKey, BattleKey}) {
            std::optional<EmptyRecord> part;
            archive.Field(key, part);
            if (!part)
                archive.Fail(fmt::format("\"{}\" is missing", key.Text()));
        }
        document.Describe(archive);
    }
};

} // namespace

std::optional<GameDataSO> GameDataSO::Parse(std::string_view text) {
    CheckedDocument checked;
    if (const auto result = FromJson(text, checked); !result) {
        Log::Warning("A saved game cannot be read: {}", result.errors.front());
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without the move the whole document would be
    // copied.
    return std::move(checked.document);
}

std::string GameDataSO::Serialize(std::size_t expectedBytes) const {
    return ToJson(*this, expectedBytes);
}

void GameDataSO::ValidateData() {
    battleData.ValidateData();
    accountData.ValidateData();
    CheckVersion();
}

void GameDataSO::CheckVersion() {
    // The stamp keeps the tier table from being applied twice, which would take tier 2 to 4 and
    // then to 12.
    if (dataVersion == Version_2_0_1)
        return;
    for (HeroData& hero : heroesData)
        hero.UnlockBackwardsCompatibility();
    if (dataVersion.empty())
        MigrateUnstamped(*this);
    // An unknown stamp may be a later release's, and is left for it to find.
    if (dataVersion.empty() || dataVersion == Version_2_0_0)
        InitVersion();
}

void GameDataSO::Describe(Archive& archive) {
    archive.Field(AccountKey, accountData);
    archive.Field(BattleKey, battleData);
    archive.Field("heroesData", heroesData);
    archive.Field("diceData", diceData);
    archive.Field("settingsData", settingsData);
    archive.Field("tutorialData", tutorialData);
    archive.Field("dataVersion", dataVersion);
}

} // namespace Kestrun
