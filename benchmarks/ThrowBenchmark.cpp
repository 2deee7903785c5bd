#include "battle_view/dice/roller/ThrowSimulation.h"
#include "engine/app/SteppedApplication.h"

#include <benchmark/benchmark.h>

namespace Kestrun::FakeDiceRoller {
namespace {

/// At 60 frames a second a replay moves on in every second one.
constexpr double PosesShownPerSecond = 30;

/// A throw is simulated within one frame. Three dice should take under 1 ms, and 1 to 2.5 s to watch.
void Throw(benchmark::State& state) {
    const SteppedApplication app;
    const TableShape table;
    double poses = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<Pose> starts;
        for (std::size_t index = 0; std::cmp_less(index, state.range()); ++index)
            starts.push_back({table.SpawnPoint(index, Thrower::Player), RandomRotation()});
        poses += static_cast<double>(SimulateThrow(table, Thrower::Player, starts).front().size());
    }
    state.counters["seconds_to_watch"] = {poses / PosesShownPerSecond, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Throw)->ArgName("dice")->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kestrun::FakeDiceRoller
