/*
 * Times a frame of a crowded screen, from the application's step to the finished draw list, once
 * with the layout left alone and once with it marked dirty before each step. Both cases build the
 * same screen and run the same frame function, so the difference between them is the cost of
 * laying out again.
 */
#include "engine/app/SteppedApplication.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr int Rows = 50;
constexpr int ButtonsInARow = 10;
constexpr int TweensInARow = 2;

/// Fills the screen with 1,000 widgets, half of them buttons and half their labels, and starts 100 tweens.
Node& BuildCrowdedScreen() {
    Node& screen = World::Current().Lasting().AddChild("Screen");
    screen.Add<VerticalLayoutGroup>();
    for (int rowIndex = 0; rowIndex < Rows; ++rowIndex) {
        Node& row = screen.AddChild("Row", Anchor::Centre(1080, 38));
        row.Add<HorizontalLayoutGroup>().spacing = 8.f;
        for (int index = 0; index < ButtonsInARow; ++index) {
            Node& button = row.AddChild("Button", Anchor::Centre(100, 36));
            button.Add<Image>(Color::Hex(0x3c4f86));
            button.Add<Button>();
            // The numbers run on from row to row: row 3, index 4 gives 3 * 10 + 4 = 34, so no two
            // labels share a text.
            button.AddChild("Label").Add<Text>(std::to_string(rowIndex * ButtonsInARow + index),
                                               TextStyle{.size = 28.f});
            if (index < TweensInARow)
                Tween::Scale(button, 0.8f, 1.f).SetLoops(Tween::Forever, LoopType::Yoyo);
        }
    }
    return screen;
}

/// Update, layout and the draw list. With `relayout` every widget is also laid out again in every frame.
void CrowdedFrame(benchmark::State& state, bool relayout) {
    SteppedApplication app;
    Node& screen = BuildCrowdedScreen();
    const auto frame = [&] {
        if (relayout)
            Layout::MarkDirty(screen);
        app.Step();
        benchmark::DoNotOptimize(&Stage::Draw(1.f));
    };
    // One frame runs untimed, so that the first layout and first drawing of the new widgets stay
    // out of the result.
    frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
}

BENCHMARK_CAPTURE(CrowdedFrame, Steady, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedFrame, Relayout, true)->Unit(benchmark::kMillisecond);

} // namespace
