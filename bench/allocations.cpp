// Heap allocations in a steady-state frame of a busy scene: components that
// update, routines waiting Seconds and NextFrame, repeating and re-armed
// delayed calls, messages sent from Update, and a pool of objects switched on
// and off every frame. The engine promises none; allocs_per_frame should read 0.
//
// This binary replaces the global operator new and delete with versions that
// count while a measured frame runs. To see where a counted allocation comes
// from, run with GW_ALLOC_TRACE=N: the first N counted allocations print a
// backtrace to stderr (resolve the "+0x..." offsets with
// `addr2line -f -C -e build/bench/gw_bench_allocations`).

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "bench/BenchScenes.h"
#include "bench/CountingAllocator.h"
#include "content/Content.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

using gwbench::g_count;

void RunMixedScene(benchmark::State& state, const gwbench::MixedScene& scene) {
    platform::Harness harness;
    gwbench::MixedSceneParts parts;
    gwbench::LoadBenchScene(harness, [&](platform::World& world) { parts = gwbench::BuildMixedScene(world, scene); },
                            gwbench::PoolCycleFrames(scene) + gwbench::kWarmUpFrames);
    platform::Engine& engine = harness.engine();
    const std::uint64_t resumesBefore = gwbench::Total(parts.waiters, &gwbench::Waiter::resumes);
    const std::uint64_t callsBefore = gwbench::Total(parts.tickers, &gwbench::Ticker::calls);
    const std::uint64_t hitsBefore = gwbench::TotalHits(parts.shotTargets);
    const std::uint64_t allocationsBefore = g_count.allocations;
    const std::uint64_t bytesBefore = g_count.bytes;
    for (auto _ : state) {
        g_count.counting = true;
        engine.Step();
        g_count.counting = false;
    }
    const std::uint64_t allocations = g_count.allocations - allocationsBefore;
    const std::uint64_t bytes = g_count.bytes - bytesBefore;
    // A scene that stalled would allocate nothing and prove nothing.
    const auto frames = static_cast<std::uint64_t>(state.iterations());
    if (gwbench::Total(parts.waiters, &gwbench::Waiter::resumes) - resumesBefore < frames * parts.waiters.size() / 60 ||
        gwbench::TotalHits(parts.shotTargets) - hitsBefore != frames * parts.shotTargets.size() ||
        (frames >= 30 && gwbench::Total(parts.tickers, &gwbench::Ticker::calls) == callsBefore)) {
        state.SkipWithError("part of the scene stopped working");
        return;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
    gwbench::ReportFrames(state, 1, "frames_per_second");
}

void BM_AllocationsSteadyFrame(benchmark::State& state) { RunMixedScene(state, gwbench::MixedScene{}); }
BENCHMARK(BM_AllocationsSteadyFrame)->Unit(benchmark::kMicrosecond);

// The same scene, but every object the pool switches on starts a short
// routine: shows what starting routines costs per frame.
void BM_AllocationsPoolStartsRoutines(benchmark::State& state) {
    gwbench::MixedScene scene;
    scene.fadeOnEnable = true;
    RunMixedScene(state, scene);
}
BENCHMARK(BM_AllocationsPoolStartsRoutines)->Unit(benchmark::kMicrosecond);

// The real thing: stage 1 in play, a minute in, the plane kept alive. Frames
// in which an object is made or destroyed (a shot, a wave, a star) may
// allocate for it; a steady frame, in which none came or went, must not.
void BM_AllocationsStageOneFrame(benchmark::State& state) {
    constexpr float kFrameTime = 1.0f / 60.0f;
    constexpr int kWarmUpFrames = 60 * 60;
    constexpr int kUndyingHealth = 100'000'000;
    platform::Log::SetEcho(false);
    gw::ResetProcessState();
    platform::Log::Clear();
    platform::Harness harness;
    harness.SetFrameTime(kFrameTime);
    harness.SetSeed(7);
    content::RegisterAll(harness.engine());
    harness.LoadScene(1);
    harness.RunFrames(1);
    if (gw::PlaneManager* controller = gw::PlaneManager::Instance()) controller->StartPlaying();
    auto keepPlaneAlive = [] {
        gw::TovikPlane::healthStart = kUndyingHealth;
        gw::TovikPlane::health = kUndyingHealth;
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        keepPlaneAlive();
        harness.RunFrames(1);
    }
    std::uint64_t allocations = 0;
    std::uint64_t steadyAllocations = 0;
    std::uint64_t steadyFrames = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        keepPlaneAlive();
        const std::size_t objectsBefore = harness.world().objectCount();
        const std::uint64_t before = g_count.allocations;
        g_count.counting = true;
        harness.RunFrames(1);
        g_count.counting = false;
        const std::uint64_t made = g_count.allocations - before;
        allocations += made;
        if (harness.world().objectCount() == objectsBefore) {
            steadyAllocations += made;
            ++steadyFrames;
        }
        ++frames;
    }
    platform::Log::SetEcho(true);
    if (frames == 0) return;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["steady_frames_pct"] = 100.0 * static_cast<double>(steadyFrames) / static_cast<double>(frames);
    state.counters["steady_allocs_per_frame"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
}
BENCHMARK(BM_AllocationsStageOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
