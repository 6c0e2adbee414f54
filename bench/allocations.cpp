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
#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "bench/BenchScenes.h"

namespace {

// The counting state of the replaced operator new. Global because operator new
// is: it has nowhere else to live.
struct AllocationCount {
    bool counting = false;
    bool inTrace = false;  // backtrace() may allocate the first time it runs
    int traceLeft = -1;    // -1: GW_ALLOC_TRACE not read yet
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
};

constinit AllocationCount g_count;

void Trace() {
    if (g_count.traceLeft < 0) {
        const char* setting = std::getenv("GW_ALLOC_TRACE");
        g_count.traceLeft = setting != nullptr ? std::atoi(setting) : 0;
    }
    if (g_count.traceLeft == 0) return;
    --g_count.traceLeft;
    g_count.inTrace = true;
    void* frames[48];
    const int depth = backtrace(frames, 48);
    static constexpr char kHeader[] = "---- allocation in a measured frame:\n";
    // Straight to the descriptor, as backtrace_symbols_fd does: a stream could allocate.
    const ssize_t written = write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
    (void)written;
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    g_count.inTrace = false;
}

void Count(std::size_t size) {
    if (!g_count.counting || g_count.inTrace) return;
    ++g_count.allocations;
    g_count.bytes += size;
    Trace();
}

void* Allocate(std::size_t size) {
    Count(size);
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count(size);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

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

}  // namespace

// ---------------------------------------------------------------- the replaced allocation functions

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// Kept out of line: inlined into a caller, free() next to the operator new it
// pairs with reads to the compiler as a mismatched pair.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

BENCHMARK_MAIN();
