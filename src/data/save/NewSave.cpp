/*
 * Builds the starting document from the content's lists and constants. BuildNewSave fills the
 * account first, then opens the first level and adds heroes and dice, and stamps the result with
 * the present version.
 */
#include "data/save/NewSave.h"

#include "content/ContentConstants.h"
#include "content/remote/RemoteConfig.h"

namespace Kestrun {
namespace {

// Without world 0 or its level 1, nothing is opened and no error is raised.
void OpenFirstLevel(BattleData& battle) {
    battle.Init();
    WorldData* world = battle.GetWorld(WorldID{0});
    if (!world)
        return;
    world->Unlock();
    if (LevelData* level = world->GetLevel(1))
        level->Unlock();
}

/// Meant: the first hero gets a copy, but nobody is playable yet.
void AddHeroes(GameDataSO& document) {
    // Every hero in the content gets an entry, in content order, so that order decides who
    // receives the first copy.
    for (const auto& hero : ContentHeroes::Instance().heroes)
        document.heroesData.emplace_back(hero);
    if (!document.heroesData.empty())
        document.heroesData.front().AddHero(1, 1);
}

void AddStartingDice(GameDataSO& document) {
    for (const int id : ContentConstants::Instance().startDiceIDs) {
        // An unknown id is logged and skipped, and the remaining dice are still added.
        if (const auto* die = ContentDice::Instance().GetHeroDie(id))
            document.diceData.emplace_back(*die).UnlockNextTier();
        else
            Log::Error("Starting die {} is not in the content", id);
    }
}

void FillAccount(AccountData& account) {
    const auto& constants = ContentConstants::Instance();
    account.Init();
    for (const auto spell : constants.startSpellIDs)
        account.SpellsData().AddSpellQuantity(static_cast<SpellID>(spell), 1);
    account.GetCurrencyData(CurrencyType::Soft)->CreditBalance(constants.startSoft);
    account.GetCurrencyData(CurrencyType::Hard)->CreditBalance(constants.startHard);
    account.GetCurrencyData(CurrencyType::Key)->SetBalance(0);
}

} // namespace

GameDataSO BuildNewSave() {
    GameDataSO document;
    FillAccount(document.accountData);
    OpenFirstLevel(document.battleData);
    AddHeroes(document);
    AddStartingDice(document);
    document.settingsData.autoSkip = RemoteConfig::AnimationToggle();
    // Without a stamp, CheckVersion would take this for an old save and clear the tiers just
    // unlocked.
    document.InitVersion();
    return document;
}

} // namespace Kestrun
