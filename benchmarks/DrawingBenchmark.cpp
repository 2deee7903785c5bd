#include "engine/app/SteppedApplication.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <benchmark/benchmark.h>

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

} // namespace
