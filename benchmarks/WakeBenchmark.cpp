#include "engine/app/SteppedApplication.h"
#include "engine/scene/World.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;

namespace {

constexpr int Tiles = 60;
/// More than the processor's caches hold.
constexpr std::size_t EvictionBytes = 64u << 20;

/// A hidden page of 60 tiles, each a button with its frame, icon, name, price and badge: 600 components on 420 nodes,
/// nearly as many as the shop page wakes when it first opens.
Node& BuildHiddenPage() {
    Node& page = World::Current().Lasting().AddChild("Page");
    page.SetActive(false);
    page.Add<CanvasGroup>();
    for (int index = 0; index < Tiles; ++index) {
        const int row = index / 5;
        Node& tile = page.AddChild("Tile", Anchor::BottomLeft(200, 240).At(index % 5 * 210.f, row * 250.f));
        tile.Add<Image>(Color::Hex(0x3c4f86));
        tile.Add<Button>();
        tile.Add<LayoutElement>().SetPreferredWidth(200);
        tile.Add<CanvasGroup>();
        tile.AddChild("Icon", Anchor::Top(120, 120)).Add<Image>(Color::White());
        Node& name = tile.AddChild("Name", Anchor::TopBand(40));
        name.Add<Text>("Tile", TextStyle{.size = 28.f});
        name.Add<LayoutElement>();
        Node& price = tile.AddChild("Price", Anchor::BottomBand(50));
        price.Add<Image>(Color::Black());
        price.AddChild("Coin", Anchor::Left(40, 40)).Add<Image>(Color::White());
        price.AddChild("Amount").Add<Text>("120", TextStyle{.size = 28.f});
        tile.AddChild("Badge", Anchor::TopRight(40, 40)).SetActive(false);
    }
    return page;
}

/// The first showing of a page that was built a while ago, when little of it is still in the processor's caches: its
/// components are created, enabled and started.
void WakeHiddenPage(benchmark::State& state) {
    SteppedApplication app;
    std::vector<char> other(EvictionBytes);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Node& page = BuildHiddenPage();
        app.Step();
        for (std::size_t at = 0; at < other.size(); at += 64)
            other[at] = static_cast<char>(other[at] + 1);
        benchmark::DoNotOptimize(other.data());
        state.ResumeTiming();

        page.SetActive(true);
        app.Step();

        state.PauseTiming();
        page.Destroy();
        app.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(WakeHiddenPage)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
