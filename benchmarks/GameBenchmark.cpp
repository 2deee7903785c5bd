#include "core/SceneManagerHelper.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/scene/Screen.h"
#include "playtest/driver/Driver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>

namespace Kestrun {
namespace {

using Playtest::Driver;
using Scene = void (*)(const Driver&);

/// That of the window on a desktop 1080 pixels high.
constexpr float PixelsPerUnit = 0.5f;
constexpr double Megabyte = 1024 * 1024;

const Driver::Battle BusiestBattle{.world = 1, .level = 17, .hero = HeroID::vizago, .dice = {301, 401}};

double MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Builds the draw list in every frame, as a window would, and notes the main thread's processor time for each.
class FrameTimes {
public:
    FrameTimes() {
        SpriteCache::Shared().RasteriseInBackground();
        subscriptions += Driver::App().On(FramePhase::Scenes).Subscribe([this] { start = MainThreadMilliseconds(); });
        subscriptions += Driver::App().On(FramePhase::Draw).Subscribe([this] {
            benchmark::DoNotOptimize(&Stage::Draw(PixelsPerUnit));
            milliseconds.push_back(MainThreadMilliseconds() - start);
        });
    }

    void Forget() { milliseconds.clear(); }

    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds);
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        state.counters["worst_ms"] = milliseconds.back();
    }

private:
    double start = 0;
    std::vector<double> milliseconds;
    Subscriptions subscriptions;
};

void Browse(const Driver& game, const char* tab) {
    game.TapWhenReady(tab);
    const Vec2 low = Screen::Size() * Vec2(0.5f, 0.25f);
    const Vec2 high = Screen::Size() * Vec2(0.5f, 0.7f);
    for (int swipe = 0; swipe < 12; ++swipe) {
        game.Flick(swipe < 6 ? low : high, swipe < 6 ? high : low);
        game.Wait(1);
    }
}

void Battle(const Driver& game) {
    game.StartBattle(BusiestBattle);
    game.PlayMoves(12);
}

void Shop(const Driver& game) {
    Browse(game, "ShopTab");
}

void DicePage(const Driver& game) {
    Browse(game, "DiceTab");
}

void HeroPage(const Driver& game) {
    game.TapWhenReady("HeroTab");
    game.TapWhenReady("HeroCard#1");
    game.Wait(2);
}

void LevelMap(const Driver& game) {
    game.TapWhenReady("SelectWorld");
    game.Wait(2);
}

void Windows(const Driver& game) {
    for (const char* button : {"SpellbookButton", "SettingsButton"}) {
        game.TapWhenReady(button);
        game.Wait(1);
        game.Back();
    }
}

void Chest(const Driver& game) {
    for (const char* control : {"ShopTab", "Chest1/Buy", "OpenChest", "Collect"})
        game.TapWhenReady(control);
}

/// The frames of a part of the real game, from its first opening on, when none of its pictures is rasterised yet.
void Frames(benchmark::State& state, Scene play) {
    for ([[maybe_unused]] auto iteration : state) {
        const Driver game;
        FrameTimes frames;
        game.ReachMenu();
        game.Wait(2);
        frames.Forget();
        play(game);
        frames.Report(state);
    }
}
BENCHMARK_CAPTURE(Frames, battle, Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, shop, Shop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, dice_page, DicePage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, hero_page, HeroPage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, level_map, LevelMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, windows, Windows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, chest, Chest)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From a new application to a drawn menu, for a returning player. A window adds a sixtieth of a second a frame.
void StartUp(benchmark::State& state) {
    Driver game;
    game.ReachMenu();
    game.Wait(1);
    for ([[maybe_unused]] auto iteration : state) {
        game.Restart();
        const FrameTimes drawn;
        while (!Scenes::Find(SceneManagerHelper::MenuScene))
            Driver::App().Step();
        state.counters["frames"] = static_cast<double>(Time::FrameCount());
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

/// The heap after the twentieth battle and after the last, apart from the rasters, which have their own budget.
void MemoryOverBattles(benchmark::State& state) {
    constexpr int WarmUp = 20;
    const auto heap = [] {
        const auto usage = mallinfo2();
        return static_cast<double>(usage.uordblks + usage.hblkhd - SpriteCache::Shared().Bytes()) / Megabyte;
    };
    for ([[maybe_unused]] auto iteration : state) {
        const Driver game;
        for (int battle = 1; battle <= state.range(); ++battle) {
            game.StartBattle({.level = battle % WarmUp + 1});
            game.PlayMoves(4);
            Stage::Draw(PixelsPerUnit);
            SceneManagerHelper::LoadMenu();
            game.Wait(0.5);
            Stage::Draw(PixelsPerUnit);
            if (battle == WarmUp)
                state.counters["heap_early_mb"] = heap();
        }
        state.counters["heap_late_mb"] = heap();
        state.counters["rasters_mb"] = static_cast<double>(SpriteCache::Shared().Bytes()) / Megabyte;
    }
}
BENCHMARK(MemoryOverBattles)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Kestrun
