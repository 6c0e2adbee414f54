#pragma once

// Scene set-up shared by the benchmarks. Every scene is built the way the game
// builds its own (a registered scene function, loaded through the engine), then
// run for a few frames so that every Start has run and the engine's lists have
// grown to their working size before anything is measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/Fader.h"
#include "bench/Hittable.h"
#include "bench/Inert.h"
#include "bench/Mover.h"
#include "bench/PoolCycler.h"
#include "bench/Shooter.h"
#include "bench/Ticker.h"
#include "bench/Waiter.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Ref.h"
#include "platform/SceneCatalog.h"
#include "platform/World.h"

namespace gwbench {

inline constexpr int kWarmUpFrames = 5;

inline void LoadBenchScene(platform::Harness& harness, platform::SceneCatalog::Builder build,
                           int warmUpFrames = kWarmUpFrames) {
    harness.engine().scenes().Add("Bench", 0, std::move(build));
    harness.LoadScene("Bench");
    harness.RunFrames(warmUpFrames);
}

// Objects laid out on a grid the size of the play area, so transforms hold
// ordinary values rather than all sitting at the origin.
inline platform::GameObject& AddGridObject(platform::World& world, const char* name, int index) {
    platform::GameObject& object = world.Create(name);
    object.transform().SetLocalPosition({static_cast<float>(index % 100) * 0.1f - 5.0f,
                                        static_cast<float>(index / 100 % 100) * 0.2f - 10.0f, 0.0f});
    return object;
}

inline void AddMovers(platform::World& world, int count) {
    for (int i = 0; i < count; ++i) AddGridObject(world, "Mover", i).AddComponent<Mover>();
}

// Seconds waits are spread over 1 to 60 frames of game time, so every frame
// some of the routines resume and most of them only count down.
inline std::vector<platform::Ref<Waiter>> AddWaiters(platform::World& world, int count, Waiter::Wait wait) {
    std::vector<platform::Ref<Waiter>> waiters;
    waiters.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Waiter& waiter = AddGridObject(world, "Waiter", i).AddComponent<Waiter>();
        waiter.wait = wait;
        waiter.period = static_cast<float>(1 + i % 60) / 60.0f;
        waiters.emplace_back(waiter);
    }
    return waiters;
}

// Each target has two components without the method before the one that
// answers, so a message looks past components the way it does on an enemy.
inline std::vector<platform::Ref<platform::GameObject>> AddMessageTargets(platform::World& world, int count) {
    std::vector<platform::Ref<platform::GameObject>> targets;
    targets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        platform::GameObject& target = AddGridObject(world, "Target", i);
        target.AddComponent<Inert>();
        target.AddComponent<Inert>();
        target.AddComponent<Hittable>();
        targets.emplace_back(target);
    }
    return targets;
}

inline std::vector<platform::Ref<Ticker>> AddTickers(platform::World& world, int count, float tickRate,
                                                     float pulseDelay) {
    std::vector<platform::Ref<Ticker>> tickers;
    tickers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Ticker& ticker = AddGridObject(world, "Ticker", i).AddComponent<Ticker>();
        // Spread so the calls do not all fall due on the same frame.
        ticker.tickRate = tickRate > 0.0f ? tickRate * static_cast<float>(1 + i % 7) : 0.0f;
        ticker.pulseDelay = pulseDelay > 0.0f ? pulseDelay * static_cast<float>(1 + i % 5) : 0.0f;
        tickers.emplace_back(ticker);
    }
    return tickers;
}

inline void AddShooters(platform::World& world, const std::vector<platform::Ref<platform::GameObject>>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        AddGridObject(world, "Shooter", static_cast<int>(i)).AddComponent<Shooter>().target = targets[i];
    }
}

// Moving, hittable objects recycled by a PoolCycler; with `fadeOnEnable` each
// also starts a routine whenever it is switched on.
inline std::vector<platform::Ref<platform::GameObject>> AddPool(platform::World& world, int size, int perFrame,
                                                                bool fadeOnEnable) {
    std::vector<platform::Ref<platform::GameObject>> pool;
    pool.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        platform::GameObject& object = AddGridObject(world, "Pooled", i);
        object.AddComponent<Mover>();
        object.AddComponent<Hittable>();
        if (fadeOnEnable) object.AddComponent<Fader>();
        if (i >= size / 2) object.SetActive(false);
        pool.emplace_back(object);
    }
    PoolCycler& cycler = world.Create("Pool").AddComponent<PoolCycler>();
    cycler.pool = pool;
    cycler.perFrame = perFrame;
    return pool;
}

// A bit of everything the game does each frame, at a size like a busy wave.
struct MixedScene {
    int movers = 2000;
    int secondsWaiters = 1000;
    int frameWaiters = 1000;
    int tickers = 500;
    int shotTargets = 200;  // each gets a Shooter; as many again aim at the pool
    int poolSize = 256;
    int poolPerFrame = 8;
    bool fadeOnEnable = false;
};

// What a mixed scene is made of, for checking after a run that each part did its work.
struct MixedSceneParts {
    std::vector<platform::Ref<Waiter>> waiters;
    std::vector<platform::Ref<Ticker>> tickers;
    std::vector<platform::Ref<platform::GameObject>> shotTargets;  // the fixed ones, always active
};

inline MixedSceneParts BuildMixedScene(platform::World& world, const MixedScene& scene) {
    MixedSceneParts parts;
    AddMovers(world, scene.movers);
    parts.waiters = AddWaiters(world, scene.secondsWaiters, Waiter::Wait::Seconds);
    for (auto& waiter : AddWaiters(world, scene.frameWaiters, Waiter::Wait::NextFrame)) parts.waiters.push_back(waiter);
    parts.tickers = AddTickers(world, scene.tickers, 0.05f, 0.03f);
    parts.shotTargets = AddMessageTargets(world, scene.shotTargets);
    AddShooters(world, parts.shotTargets);
    std::vector<platform::Ref<platform::GameObject>> pool =
        AddPool(world, scene.poolSize, scene.poolPerFrame, scene.fadeOnEnable);
    // As many shooters again aim at pooled objects, which are off half the time.
    pool.resize(std::min(pool.size(), static_cast<std::size_t>(scene.shotTargets)));
    AddShooters(world, pool);
    return parts;
}

// Hits taken by the Hittable of each object.
inline std::uint64_t TotalHits(const std::vector<platform::Ref<platform::GameObject>>& objects) {
    std::uint64_t total = 0;
    for (const auto& object : objects) {
        if (const platform::GameObject* live = object.Get()) {
            if (const Hittable* hittable = live->GetComponent<Hittable>()) total += hittable->hits();
        }
    }
    return total;
}

// Frames for a pool to switch every object on and off once, so that each one
// has woken before a measurement starts.
inline int PoolCycleFrames(const MixedScene& scene) {
    return scene.poolPerFrame > 0 ? scene.poolSize / scene.poolPerFrame + 1 : 0;
}

template <class T>
std::uint64_t Total(const std::vector<platform::Ref<T>>& components, std::uint64_t (T::*count)() const) {
    std::uint64_t total = 0;
    for (const platform::Ref<T>& component : components) {
        if (const T* live = component.Get()) total += (live->*count)();
    }
    return total;
}

// Every benchmark loop iteration that calls this runs exactly one frame.
inline void ReportFrames(benchmark::State& state, double itemsPerFrame, const std::string& itemsPerSecondName) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["time_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters[itemsPerSecondName] = benchmark::Counter(frames * itemsPerFrame, benchmark::Counter::kIsRate);
}

}  // namespace gwbench
