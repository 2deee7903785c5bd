#include "engine/app/SteppedApplication.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>

using namespace Engine;

namespace {

/// 250 tiles of a sliced panel, an icon, a bar and an outlined label, all of them on the screen.
void FillScreenWithWidgets() {
    for (int index = 0; index < 250; ++index) {
        const Vec2 corner = Vec2(index % 10, index / 10) * Vec2(108, 76);
        Node& tile = World::Current().Lasting().AddChild("Tile", Anchor::BottomLeft(104, 72).At(corner.x, corner.y));
        tile.Add<Image>(Sprite("ui/panel"));
        tile.AddChild("Icon", Anchor::Left(40, 40)).Add<Image>(Sprite("inline/soft"));
        tile.AddChild("Bar", Anchor::BottomBand(8)).Add<Image>(Color::White()).SetFillAmount(0.5f);
        tile.AddChild("Label").Add<Text>("31 / 40", TextStyle{.size = 30}).SetOutline(3, Color::Black());
    }
}

void DrawListOfThousandWidgets(benchmark::State& state) {
    SteppedApplication app;
    FillScreenWithWidgets();
    Stage::Draw(1.f);
    for ([[maybe_unused]] auto frame : state) {
        app.Step();
        benchmark::DoNotOptimize(&Stage::Draw(1.f));
    }
}
BENCHMARK(DrawListOfThousandWidgets)->Unit(benchmark::kMicrosecond);

/// The same widgets drawn for the first time, as a page or window that has just opened is, after a frame with nothing
/// on it: none of their texts is typeset yet, and their pictures and letters are asked of the threads that make them.
/// Its processor time is the main thread's.
void FirstDrawOfThousandWidgets(benchmark::State& state) {
    for ([[maybe_unused]] auto frame : state) {
        state.PauseTiming();
        std::optional<SteppedApplication> app;
        app.emplace();
        SpriteCache::Shared().RasteriseInBackground();
        Fonts::Shared().Atlas().MakeInBackground();
        Stage::Draw(1.f);
        FillScreenWithWidgets();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&Stage::Draw(1.f));
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstDrawOfThousandWidgets)->Unit(benchmark::kMicrosecond);

/// A letter rasterised for the first time, at so many pixels to the em, plain or with an outline of a tenth of an em,
/// as the shop's prices and titles have. Each round of letters opens the fonts anew, as nothing of theirs is kept.
void NewLetter(benchmark::State& state, float outline) {
    SteppedApplication app;
    const auto pixelsPerEm = static_cast<float>(state.range());
    constexpr std::u32string_view Letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::size_t next = Letters.size();
    std::optional<Fonts> fonts;
    for ([[maybe_unused]] auto letter : state) {
        if (next == Letters.size()) {
            state.PauseTiming();
            fonts.reset();
            fonts.emplace(app.ResourceFolder() / "fonts");
            fonts->For(Font::Bold, U' ');
            next = 0;
            state.ResumeTiming();
        }
        const char32_t code = Letters[next++];
        benchmark::DoNotOptimize(fonts->Atlas().Find(fonts->For(Font::Bold, code), code, pixelsPerEm, outline));
    }
}
BENCHMARK_CAPTURE(NewLetter, plain, 0.f)->Arg(24)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewLetter, outlined, 0.1f)->Arg(24)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
