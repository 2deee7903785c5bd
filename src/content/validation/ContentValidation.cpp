/*
 * Validates the content in two passes over one list of tables. The first loads each table and
 * collects the load errors; the second runs the checks, and is reached only if the first found
 * nothing. FindContentMistakes returns the messages as a list, and ValidateContent turns a list
 * that is not empty into a single exception.
 */
#include "content/validation/ContentValidation.h"

#include "content/ContentConstants.h"
#include "content/ContentDice.h"
#include "content/ContentEnemies.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentSpells.h"
#include "content/ContentWorld.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsHeroes.h"
#include "content/assets/AssetsShop.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "content/assets/AssetsWorlds.h"
#include "content/validation/Checker.h"
#include "core/audio/GameSoundsSO.h"
#include "utility/text/StringExtensions.h"

namespace Content {
namespace {

struct TableCheck {
    std::string path;
    void (*load)();
    void (*check)(const Checker&);
};

// Ties a table type to plain function pointers; the lambda captures nothing, which is what lets it
// convert to load. It calls Instance() for the loading alone and drops the result.
template <class T>
TableCheck For(void (*check)(const Checker&)) {
    return {T::GetPath(), [] { T::Instance(); }, check};
}

} // namespace

std::vector<std::string> FindContentMistakes() {
    const TableCheck tables[] = {
        For<ContentConstants>(CheckConstants),
        For<ContentDice>(CheckDice),
        For<ContentHeroes>(CheckHeroes),
        For<ContentEnemies>(CheckEnemies),
        For<ContentSpells>(CheckSpells),
        For<ContentWorld>(CheckWorld),
        For<ContentShop>(CheckShop),
        For<AssetsDice>(CheckDiceAssets),
        For<AssetsHeroes>(CheckHeroAssets),
        For<AssetsShop>(CheckShopAssets),
        For<AssetsWorlds>(CheckWorldAssets),
        For<AssetsVfxTemplates>(CheckVfxAssets),
        For<Kestrun::GameSoundsSO>(CheckSounds),
    };

    std::vector<std::string> mistakes;
    for (const TableCheck& table : tables) {
        try {
            table.load();
        } catch (const ContentError& error) {
            // One error can carry several mistakes, one to a line, so a text of three lines adds
            // three entries.
            std::ranges::move(StringExtensions::Split(error.what(), '\n'), std::back_inserter(mistakes));
        }
    }
    // References into a table that did not load would all look broken.
    if (!mistakes.empty())
        return mistakes;

    // Each checker holds a reference to mistakes, so the checks append to the vector returned
    // below.
    for (const TableCheck& table : tables)
        table.check({mistakes, table.path});
    return mistakes;
}

void ValidateContent() {
    const std::vector<std::string> mistakes = FindContentMistakes();
    if (!mistakes.empty())
        throw ContentError(fmt::format("The content has mistakes:\n{}", fmt::join(mistakes, "\n")));
}

} // namespace Content
