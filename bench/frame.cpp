// One frame of a scene of 10,000 objects, each with one component that moves
// its transform in Update: the cost of the update loop itself.

#include <benchmark/benchmark.h>

#include "bench/BenchScenes.h"

namespace {

constexpr int kObjects = 10000;

void BM_FrameOfMovers(benchmark::State& state) {
    platform::Harness harness;
    gwbench::LoadBenchScene(harness, [](platform::World& world) { gwbench::AddMovers(world, kObjects); });
    platform::Engine& engine = harness.engine();
    for (auto _ : state) engine.Step();
    gwbench::ReportFrames(state, kObjects, "objects_per_second");
}
BENCHMARK(BM_FrameOfMovers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
