// Calls by name: 100,000 SendMessage dispatches, and 100,000 Invoke calls
// scheduled and then run as they fall due over the next frames.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/BenchScenes.h"

namespace {

constexpr int kCallsPerIteration = 100000;
constexpr int kReceivers = 1000;

void ReportDispatches(benchmark::State& state) {
    const double calls = static_cast<double>(state.iterations()) * kCallsPerIteration;
    state.counters["time_per_dispatch"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SendMessage(benchmark::State& state) {
    platform::Harness harness;
    std::vector<platform::Ref<platform::GameObject>> targets;
    gwbench::LoadBenchScene(harness,
                            [&](platform::World& world) { targets = gwbench::AddMessageTargets(world, kReceivers); });
    // Resolved once: the scene stays as it is for the whole loop.
    std::vector<platform::GameObject*> objects;
    std::vector<gwbench::Hittable*> receivers;
    for (const auto& target : targets) {
        platform::GameObject* object = target.Get();
        gwbench::Hittable* receiver = object != nullptr ? object->GetComponent<gwbench::Hittable>() : nullptr;
        if (receiver == nullptr) {
            state.SkipWithError("a message target is missing");
            return;
        }
        objects.push_back(object);
        receivers.push_back(receiver);
    }
    for (auto _ : state) {
        for (int i = 0; i < kCallsPerIteration; ++i) {
            objects[static_cast<std::size_t>(i % kReceivers)]->SendMessage(gwbench::Hittable::kHit, 1.0f);
        }
    }
    std::uint64_t hits = 0;
    for (const gwbench::Hittable* receiver : receivers) hits += receiver->hits();
    if (hits != static_cast<std::uint64_t>(state.iterations()) * kCallsPerIteration) {
        state.SkipWithError("not every message was answered");
        return;
    }
    ReportDispatches(state);
}
BENCHMARK(BM_SendMessage)->Unit(benchmark::kMillisecond);

void BM_InvokeFallingDue(benchmark::State& state) {
    platform::Harness harness;
    std::vector<platform::Ref<gwbench::Ticker>> tickers;
    gwbench::LoadBenchScene(harness,
                            [&](platform::World& world) { tickers = gwbench::AddTickers(world, kReceivers, 0, 0); });
    std::vector<gwbench::Ticker*> receivers;
    for (const auto& ticker : tickers) receivers.push_back(ticker.Get());
    platform::Engine& engine = harness.engine();
    const platform::InvokeScheduler& invokes = engine.world().invokes();
    const float frame = harness.frameTime();
    // Schedules one round of calls and runs frames until all have run; returns the frames.
    auto round = [&] {
        // Spread over four frames, so the heap has an order to keep.
        for (int i = 0; i < kCallsPerIteration; ++i) {
            receivers[static_cast<std::size_t>(i % kReceivers)]->Invoke(gwbench::Ticker::kTick,
                                                                        static_cast<float>(i % 4) * frame);
        }
        std::uint64_t frames = 0;
        for (; invokes.pendingCount() > 0; ++frames) engine.Step();
        return frames;
    };
    // One round first, so the scheduler's heap has grown to size before timing.
    round();
    const std::uint64_t callsBefore = gwbench::Total(tickers, &gwbench::Ticker::calls);
    std::uint64_t frames = 0;
    for (auto _ : state) frames += round();
    if (gwbench::Total(tickers, &gwbench::Ticker::calls) - callsBefore !=
        static_cast<std::uint64_t>(state.iterations()) * kCallsPerIteration) {
        state.SkipWithError("not every delayed call ran");
        return;
    }
    ReportDispatches(state);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InvokeFallingDue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
