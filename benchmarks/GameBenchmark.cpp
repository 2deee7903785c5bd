/*
 * Plays the real game through a `Driver` and reports what its frames and its memory cost. A frame
 * benchmark makes a new `Driver`, then a `FrameTimes` that collects the length of each frame; once
 * the menu is reached the samples so far are dropped, and those of the part under test become the
 * median, 99th percentile and worst counters. The memory benchmark goes back and forth between
 * battle and menu instead, and takes readings on the way. The counters hold the results, as the
 * benchmark's own time includes the start-up.
 */
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/records/LevelData.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Screen.h"
#include "engine/text/Fonts.h"
#include "playtest/driver/Driver.h"
#include "screens/world/WorldScreen.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/windows/WindowController.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace Kestrun {
namespace {

using Playtest::Driver;
using Scene = void (*)(const Driver&);

/// That of the window on a desktop 1080 pixels high.
constexpr float PixelsPerUnit = 0.5f;
constexpr double Megabyte = 1024 * 1024;

const Driver::Battle BusiestBattle{.world = 1, .level = 17, .hero = HeroID::vizago, .dice = {301, 401}};

/// The main thread's processor time for the whole of each frame, with the draw list that a window would ask for.
class FrameTimes {
public:
    // Needs a `Driver` to exist already, since both subscriptions go to that driver's application.
    // The second callback holds `this`, so the object must stay where it was made.
    FrameTimes() {
        SpriteCache::Shared().RasteriseInBackground();
        Fonts::Shared().Atlas().MakeInBackground();
        subscriptions +=
            Driver::App().On(FramePhase::Draw).Subscribe([] { benchmark::DoNotOptimize(&Stage::Draw(PixelsPerUnit)); });
        subscriptions += Driver::App().OnFrameMeasured.Subscribe(
            [this](double frameMilliseconds) { milliseconds.push_back(frameMilliseconds); });
    }

    // Called once the way to the part under test is over, so that `Report` covers just the frames
    // after it.
    void Forget() { milliseconds.clear(); }

    // Sorts in place, so the order of the frames is lost. It needs at least one frame since the
    // last `Forget`. With 200 frames the median is at index 100, the 99th percentile at 200 * 99 /
    // 100 = 198 and the worst at 199.
    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds);
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        state.counters["worst_ms"] = milliseconds.back();
    }

private:
    std::vector<double> milliseconds;
    // Declared after `milliseconds` and so destroyed before it: the vector outlives the
    // subscription that writes to it.
    Subscriptions subscriptions;
};

// Opens a tab and flicks through it, six times from a quarter of the screen's height to seven
// tenths, then six times the other way, with a wait after each flick so that the frames of the
// movement are measured too.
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

void SecondLevelMap(const Driver& game) {
    // Unlocks the world directly in the data, so that no battles have to be won, and their frames
    // measured, on the way to the map.
    BattleManager::Instance()->UnlockWorld(1);
    WorldScreen::Instance()->OpenWorldSelection();
    game.TapWhenReady("NextWorld");
    game.Wait(1);
    LevelMap(game);
}

/// As the menu shows it on the way back from the first level, won.
void Summary(const Driver& game) {
    LevelData& level = *BattleManager::Instance()->GetLevelData(0, 1);
    // Completed before the summary is opened, so that it is given a level already won.
    level.Complete();
    WorldScreen::Instance()->OpenSummary({GameResult::Win, level, {}, {}, 20, true});
    game.Wait(3);
}

void DieInfo(const Driver& game) {
    WindowController::Instance()->ShowDieWallsInfo(*DieManager::Instance()->DieList().front());
    game.Wait(2);
}

void Glossary(const Driver& game) {
    game.TapWhenReady("SettingsButton");
    game.TapWhenReady("Glossary");
    game.Wait(2);
}

void OfferPopup(const Driver& game) {
    auto& offers = *SpecialOffersManager::Instance();
    auto all = offers.AllSpecialOffers();
    SpecialOffer& offer = **std::ranges::find_if(all, [](const auto& each) { return each->Id() == "hot_anvil"; });
    offers.DebugUnlockOffer(offer);
    WindowController::Instance()->Show_SpecialOfferWindow(offer);
    game.Wait(2);
}

void Windows(const Driver& game) {
    for (const char* button : {"SpellbookButton", "SettingsButton"}) {
        game.TapWhenReady(button);
        game.Wait(1);
        // Leaves what the button opened before the next one is tapped.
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
        // The driver comes before `FrameTimes`, which subscribes to its application, and is
        // destroyed after it.
        const Driver game;
        FrameTimes frames;
        game.ReachMenu();
        game.Wait(2);
        // Drops the start-up and the two seconds in which the menu settles.
        frames.Forget();
        play(game);
        frames.Report(state);
    }
}

/// The menu at rest from start-up on, while it works ahead in frames that the player sees.
void MenuAtRest(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Driver game;
        FrameTimes frames;
        game.ReachMenu();
        // Follows the menu at once, unlike in `Frames`, because the work that the menu does just
        // after it appears is what is measured here.
        frames.Forget();
        game.Wait(12);
        frames.Report(state);
    }
}
// One iteration for each of these: `Report` assigns the counters anew every time, so of several
// iterations only the last would show.
BENCHMARK(MenuAtRest)->Name("Frames/menu_at_rest")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, battle, Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, shop, Shop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, dice_page, DicePage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, hero_page, HeroPage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, level_map, LevelMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, second_level_map, SecondLevelMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, summary, Summary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, die_info, DieInfo)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, glossary, Glossary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, offer_popup, OfferPopup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, windows, Windows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, chest, Chest)->Iterations(1)->Unit(benchmark::kMillisecond);

// The second number in `statm` is the resident size in pages, so the first is read and
// overwritten. With pages of 4,096 bytes, 25,600 pages make 100 MB. If the file can't be read, the
// result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// Memory over so many battles: resident after the first and in the battles, then after the twentieth battle and after
/// the last with the heap apart from the rasters, which have their own budget. In a window the software renderer holds
/// the rasters, and the battles are slow to draw: in the smallest window they take a quarter of the time.
void MemoryOverBattles(benchmark::State& state, Pixels windowSize) {
    constexpr int WarmUp = 20;
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Adds the bytes in use in the allocator's arenas to those in blocks mapped on their own, then
    // takes off the rasters, so that growth here is not just the sprite cache filling up.
    const auto heap = [] {
        const auto usage = mallinfo2();
        return static_cast<double>(usage.uordblks + usage.hblkhd - SpriteCache::Shared().Bytes()) / Megabyte;
    };
    const auto window = [windowSize](Application& app) {
        app.Provide<Display>(std::make_unique<Display>(Display::Windowed{.title = "Kestrun", .size = windowSize}));
    };
    // A size of zero stands for no window.
    const bool inWindow = windowSize != Pixels(0);
    // Without a window, the draw list is made as a window would ask for it.
    const float pixelsPerUnit = inWindow ? Viewport::Fit(windowSize).PixelsPerUnit() : PixelsPerUnit;
    const auto battles = static_cast<int>(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        const Driver game({.prepare = inWindow ? std::function<void(Application&)>(window) : nullptr});
        double inBattle = 0;
        for (int battle = 1; battle <= battles; ++battle) {
            // Goes through levels 1 to 20 in turn: battle 1 plays level 2, battle 19 level 20 and
            // battle 20 level 1. The warm-up has therefore met each level once, and later battles
            // only repeat them.
            game.StartBattle({.level = battle % WarmUp + 1});
            game.PlayMoves(4);
            Stage::Draw(pixelsPerUnit);
            // Read while the battle is still loaded and has just been drawn; the highest reading
            // of all battles is kept.
            inBattle = std::max(inBattle, ResidentMegabytes());
            SceneManagerHelper::LoadMenu();
            game.Wait(0.5);
            Stage::Draw(pixelsPerUnit);
            if (battle == 1)
                state.counters["resident_menu_mb"] = ResidentMegabytes();
            // With 200 or 40 battles the early reading comes after the 20th. With 5 it comes after
            // the last, so early and late then describe the same moment.
            if (battle == std::min(WarmUp, battles)) {
                state.counters["heap_early_mb"] = heap();
                state.counters["resident_early_mb"] = ResidentMegabytes();
            }
        }
        state.counters["heap_late_mb"] = heap();
        state.counters["resident_late_mb"] = ResidentMegabytes();
        state.counters["resident_battle_mb"] = inBattle;
        state.counters["rasters_mb"] = static_cast<double>(SpriteCache::Shared().Bytes()) / Megabyte;
        state.counters["window_textures_mb"] = static_cast<double>(Service<Display>().TextureBytes()) / Megabyte;
    }
}
BENCHMARK_CAPTURE(MemoryOverBattles, windowless, Pixels(0))->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverBattles, in_window, Pixels(540, 960))->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MemoryOverBattles, in_small_window, Pixels(270, 480))
    ->Arg(40)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace Kestrun
