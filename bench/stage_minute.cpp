// The busiest minute of stage 1, headless: the strip scrolling, waves loading
// at the wave points and flying their paths, ground groups waking, the enemy
// pool's bullets, the plane's guns and the stars and power-ups of the kills.
// The plane is kept alive, so the fight never stops. Every frame is timed on
// its own, so the slow frames show beside the average.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "enemies/EnemyBullet.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

constexpr int kStageOne = 1;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
// The wave tables draw busier waves as the terrain count rises, so the first
// minute is the run-up and the second is the one measured.
constexpr int kWarmUpSeconds = 60;
constexpr int kMeasuredSeconds = 60;
// Far more than a minute of enemy fire can take.
constexpr int kUndyingHealth = 100'000'000;
constexpr std::uint64_t kSeed = 7;

void KeepPlaneAlive() {
    gw::TovikPlane::healthStart = kUndyingHealth;
    gw::TovikPlane::health = kUndyingHealth;
}

int LiveEnemyBullets(platform::World& world) {
    std::vector<gw::EnemyBullet*> bullets;
    for (platform::GameObject* root : world.roots()) root->GetComponentsInChildren(bullets, true);
    return static_cast<int>(std::count_if(bullets.begin(), bullets.end(), [](const gw::EnemyBullet* bullet) {
        return bullet->flying();
    }));
}

void BM_BusiestStageOneMinute(benchmark::State& state) {
    platform::Log::SetEcho(false);
    std::vector<double> frameSeconds;
    frameSeconds.reserve(static_cast<std::size_t>(kMeasuredSeconds * kFramesPerSecond) * 4);
    double liveBulletsSum = 0.0;
    int bulletSamples = 0;

    for (auto _ : state) {
        state.PauseTiming();
        gw::ResetProcessState();
        platform::Log::Clear();
        auto harness = std::make_unique<platform::Harness>();
        harness->SetFrameTime(kFrameTime);
        harness->SetSeed(kSeed);
        content::RegisterAll(harness->engine());
        harness->LoadScene(kStageOne);
        harness->RunFrames(1);
        if (gw::PlaneManager* controller = gw::PlaneManager::Instance()) controller->StartPlaying();
        KeepPlaneAlive();
        for (int frame = 0; frame < kWarmUpSeconds * kFramesPerSecond; ++frame) harness->RunFrames(1);
        state.ResumeTiming();

        for (int frame = 0; frame < kMeasuredSeconds * kFramesPerSecond; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            harness->RunFrames(1);
            const auto end = std::chrono::steady_clock::now();
            frameSeconds.push_back(std::chrono::duration<double>(end - start).count());
            if (frame % kFramesPerSecond == 0) {
                state.PauseTiming();
                liveBulletsSum += LiveEnemyBullets(harness->world());
                ++bulletSamples;
                state.ResumeTiming();
            }
        }

        state.PauseTiming();
        harness.reset();  // the scene's teardown is not part of the minute
        state.ResumeTiming();
    }

    if (frameSeconds.empty()) return;
    double total = 0.0;
    for (double seconds : frameSeconds) total += seconds;
    std::vector<double> sorted = frameSeconds;
    const std::size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(p99), sorted.end());
    state.counters["sim_fps"] = static_cast<double>(frameSeconds.size()) / total;
    state.counters["frame_p99_us"] = sorted[p99] * 1e6;
    state.counters["frame_mean_us"] = total / static_cast<double>(frameSeconds.size()) * 1e6;
    state.counters["live_enemy_bullets"] = bulletSamples > 0 ? liveBulletsSum / bulletSamples : 0.0;
    state.counters["score"] = gw::TovikPlane::score;
    platform::Log::SetEcho(true);
}
BENCHMARK(BM_BusiestStageOneMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
