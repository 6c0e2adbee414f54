// One frame with 10,000 live routines, each waiting Seconds{t} with t spread
// over 1 to 60 frames: every frame a few hundred resume and the rest count down.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchScenes.h"

namespace {

constexpr int kRoutines = 10000;

void BM_FrameOfWaitingRoutines(benchmark::State& state) {
    platform::Harness harness;
    std::vector<platform::Ref<gwbench::Waiter>> waiters;
    gwbench::LoadBenchScene(harness, [&](platform::World& world) {
        waiters = gwbench::AddWaiters(world, kRoutines, gwbench::Waiter::Wait::Seconds);
    });
    platform::Engine& engine = harness.engine();
    if (engine.world().routines().liveCount() != kRoutines) {
        state.SkipWithError("the routines did not all start");
        return;
    }
    const std::uint64_t resumesBefore = gwbench::Total(waiters, &gwbench::Waiter::resumes);
    for (auto _ : state) engine.Step();
    const std::uint64_t resumes = gwbench::Total(waiters, &gwbench::Waiter::resumes) - resumesBefore;
    gwbench::ReportFrames(state, kRoutines, "routines_per_second");
    state.counters["resumes_per_frame"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
