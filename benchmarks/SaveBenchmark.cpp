#include "data/save/GameDataSO.h"
#include "engine/storage/PreferenceFormat.h"
#include "engine/storage/Preferences.h"
#include "playtest/hands/TempFolder.h"
#include "utility/serialization/Json.h"

#include <benchmark/benchmark.h>

namespace Kestrun {
namespace {

// More of everything than the game has.
constexpr int Worlds = 2;
constexpr int LevelsInWorld = 60;
constexpr int HeroTiers = 50;
constexpr int CardTiers = 6;
constexpr int Dice = 48;
constexpr int DieTiers = 8;
constexpr int Offers = 60;

std::string BattleText() {
    std::vector<WorldData> worlds;
    for (int id = 0; id < Worlds; ++id) {
        ContentWorld::ParsedWorld world;
        world.worldID = WorldID{id};
        for (int number = 1; number <= LevelsInWorld; ++number) {
            auto& level = world.levels.emplace_back();
            level.levelID = id * LevelsInWorld + number;
            level.worldLevel = number;
        }
        worlds.emplace_back(world);
    }
    return fmt::format(R"({{"_worlds":{}}})", ToJson(worlds));
}

void AddMaxedHero(GameDataSO& save, HeroID id) {
    ContentHeroes::ParsedHero content;
    content.heroID = id;
    HeroData& hero = save.heroesData.emplace_back(content);
    for (int tier = 1; tier <= HeroTiers; ++tier)
        hero.UnlockHealthUpgrade(tier);
    for (int tier = 1; tier <= CardTiers; ++tier)
        hero.GetTierOwnedHeroes(tier).owned = tier;
}

void AddMaxedDie(GameDataSO& save, int id) {
    ContentDice::ParsedHeroDie content;
    content.dieID = id;
    DieData& die = save.diceData.emplace_back(content);
    for (int tier = 1; tier <= DieTiers; ++tier) {
        for (int side = 1; side <= 6; ++side)
            die.GetDieTierData(tier).UnlockSide(side);
    }
}

GameDataSO LateGameSave() {
    auto save = GameDataSO::Parse(fmt::format(R"({{"accountData":{{}},"battleData":{}}})", BattleText())).value();
    for (const HeroID id : EnumValues<HeroID>)
        AddMaxedHero(save, id);
    for (int id = 0; id < Dice; ++id)
        AddMaxedDie(save, id);
    for (const SpellID id : EnumValues<SpellID>)
        save.accountData.SpellsData().AddSpellQuantity(id, 1);
    for (int number = 0; number < Offers; ++number)
        save.accountData.SpecialOffersData().GetOfferState(fmt::format("special_offer_{}", number));
    return save;
}

/// All that a save costs apart from the disk: the document's text, made as the game makes it, with room for one as
/// long as the last; then the preference file's, which the store's own thread makes.
void SerializeLateGameSave(benchmark::State& state) {
    const GameDataSO save = LateGameSave();
    const std::size_t bytes = save.Serialize().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(PreferenceFormat::Write({{"game_data", save.Serialize(bytes + bytes / 8)}}));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SerializeLateGameSave)->Unit(benchmark::kMillisecond);

/// What a save of that document costs the main thread, made as `GameData` makes it: the text, stored under its key,
/// then the store's save, which leaves the file to the store's own thread.
void SaveLateGame(benchmark::State& state) {
    GameDataSO save = LateGameSave();
    const Playtest::TempFolder folder;
    Preferences store(folder.Path());
    const std::size_t bytes = save.Serialize().size();
    for (auto _ : state) {
        // Every save has something new.
        save.settingsData.autoSkip = !save.settingsData.autoSkip;
        store.SetString("game_data", save.Serialize(bytes + bytes / 8));
        store.Save();
    }
    store.WaitUntilWritten();
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

void ParseLateGameSave(benchmark::State& state) {
    const std::string text = LateGameSave().Serialize();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameDataSO::Parse(text));
}
BENCHMARK(ParseLateGameSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kestrun
