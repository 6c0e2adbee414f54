// The busiest minute of stage 1, headless: the strip scrolling, waves loading
// at the wave points and flying their paths, ground groups waking, the enemy
// pool's bullets, the plane's guns and the stars and power-ups of the kills.
// The plane is kept alive, so the fight never stops. Every frame is timed on
// its own, so the slow frames show beside the average.
//
// Beside it, the busiest boss fight: the tank at level 3 on a late stage with
// every part open at once, the turrets and laser guns firing and the main
// gun firing its volleys and, every second, its waves. The fight's frame
// should stay under 0.17 ms at p99 (1% of the phone's 60 Hz frame). Heap
// allocations are counted per frame: the weapons make fresh copies of their
// templates for every attack, so the frames that make one allocate;
// steady_allocs_per_frame counts the frames in which no object came or went.
//
// For comparison, on this machine kind (shared: run it a few times, read the
// quietest run):
//   before the world poses were kept: stage minute about 25 us mean, 50 us
//   p99, about 40,000 simulated frames per second (690x real time);
//   kept poses and pose-checked contacts, in the same runs as the next line:
//   stage 24-39 us mean, 72-170 us p99; boss fight 64-95 us mean, 139-207 us
//   p99, 0.37 allocations per steady frame;
//   update lists kept in step and renderer bounds kept: stage 23-39 us mean,
//   56-99 us p99 (up to 43,000 frames per second); boss fight 58-94 us mean,
//   114-181 us p99, still 0.37 allocations per steady frame.
//   component lookup by class, waiting components out of the passes, pair
//   positions kept per collider, cheaper copies: stage 17-30 us mean, 52-72 us
//   p99 (up to 59,000 frames per second); boss fight 52-82 us mean, 118-159 us
//   p99, 0.005 allocations per steady frame (one-off events only).
//   poses composed from the parent's kept pose, renderer bounds kept in the
//   visibility list, idle clips and silent sources passed over, a compact
//   look at still colliders: in alternating runs with the line before (same
//   minutes, which gave 19-27 us mean, 58-77 us p99, up to 53,000 frames per
//   second), stage 15-21 us mean, 50-70 us p99 (up to 66,000 frames per
//   second); boss fight 60-70 us mean, 129-159 us p99 (131-165 before).
//   same-frame trigger calls in the order their colliders joined: the minute
//   plays another game from here on (a wave point and a ground group meet
//   "Spawn" in one frame and draw from the one random source in the other
//   order), a busier one: score 1835 and 1.52 live enemy bullets where it
//   was 470 and 1.12. In alternating runs (quiet minutes), the order alone
//   gave stage 15.6-25.4 us mean, 45-72 us p99 (up to 64,000 frames per
//   second); then moves that only shift a subtree, visibility sizes kept in
//   its list, animators keeping their state, direct Update calls, pairs
//   checked from the moved colliders' lists and wider margins for big boxes:
//   stage 11.8-20.6 us mean, 42-66 us p99 (up to 85,000 frames per second);
//   boss fight 36-56 us mean, 102-139 us p99, 0.004 allocations per steady
//   frame.
// The target is 120,000 simulated frames per second for the stage minute
// (2000x real time) and a boss-fight p99 under 0.17 ms with no allocation
// once steady.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bosses/tank/BossTank.h"
#include "bosses/tank/BottomTurretTank.h"
#include "bosses/tank/CannonTank.h"
#include "bosses/tank/LaserGunTank.h"
#include "bosses/tank/MiddleTurretTank.h"
#include "bosses/tank/TankMainGun.h"
#include "bosses/tank/TopTurretTank.h"
#include "bosses/weapons/MainGunFireEvent.h"
#include "content/Content.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Collider2D.h"
#include "platform/Resources.h"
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

// A fresh engine with the game's content, the seed and the frame time set;
// `prepare` runs before stage 1 loads. The plane is playing and cannot fall.
std::unique_ptr<platform::Harness> StartStageOne(const std::function<void()>& prepare = [] {}) {
    gw::ResetProcessState();
    platform::Log::Clear();
    auto harness = std::make_unique<platform::Harness>();
    harness->SetFrameTime(kFrameTime);
    harness->SetSeed(kSeed);
    content::RegisterAll(harness->engine());
    prepare();
    harness->LoadScene(kStageOne);
    harness->RunFrames(1);
    if (gw::PlaneManager* controller = gw::PlaneManager::Instance()) controller->StartPlaying();
    KeepPlaneAlive();
    return harness;
}

// Simulated frames per second, mean and p99 frame time of the measured frames.
void ReportFrameTimes(benchmark::State& state, const std::vector<double>& frameSeconds) {
    double total = 0.0;
    for (double seconds : frameSeconds) total += seconds;
    std::vector<double> sorted = frameSeconds;
    const std::size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(p99), sorted.end());
    state.counters["sim_fps"] = static_cast<double>(frameSeconds.size()) / total;
    state.counters["frame_p99_us"] = sorted[p99] * 1e6;
    state.counters["frame_mean_us"] = total / static_cast<double>(frameSeconds.size()) * 1e6;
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
        auto harness = StartStageOne();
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
    ReportFrameTimes(state, frameSeconds);
    state.counters["live_enemy_bullets"] = bulletSamples > 0 ? liveBulletsSum / bulletSamples : 0.0;
    state.counters["score"] = gw::TovikPlane::score;
    platform::Log::SetEcho(true);
}
BENCHMARK(BM_BusiestStageOneMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kLateStage = 12;  // a tank stage past the ninth: the pool grows with the stage
constexpr int kFightWarmUpSeconds = 10;
constexpr int kFightMeasuredSeconds = 60;

template <class... Parts>
void TopUp(platform::GameObject& object) {
    ((object.GetComponent<Parts>() != nullptr ? void(object.GetComponent<Parts>()->health = kUndyingHealth) : void()),
     ...);
}

// The plane's guns would bring the tank down within the minute; the fight is
// measured with every part still up, so their health is topped up between frames.
void KeepTankUp(gw::BossTank& tank) {
    tank.health = kUndyingHealth;
    for (const auto& entry : tank.GradeList()) {
        if (platform::GameObject* part = entry.Get()) {
            TopUp<gw::BottomTurretTank, gw::MiddleTurretTank, gw::TopTurretTank, gw::CannonTank, gw::LaserGunTank,
                  gw::TankMainGun>(*part);
        }
    }
}

// Every part of the grade opened at once, and the main gun on its waves,
// its busiest unique weapon.
bool OpenEveryPart(gw::BossTank& tank) {
    gw::MainGunFireEvent* driver = nullptr;
    for (const auto& entry : tank.GradeList()) {
        platform::GameObject* part = entry.Get();
        if (part == nullptr) continue;
        if (auto* collider = part->GetComponent<platform::Collider2D>()) collider->SetEnabled(true);
        if (auto* gun = part->GetComponent<gw::MainGunFireEvent>()) driver = gun;
    }
    if (driver == nullptr) return false;
    driver->uniqueWeapon = platform::Resources::Load("BossWeapon/PlaneUniqueWeapon1_Waves");
    for (const auto& entry : tank.GradeList()) {
        if (platform::GameObject* part = entry.Get()) part->SendMessage("FireAway");
    }
    return static_cast<bool>(driver->uniqueWeapon);
}

void BM_BusiestBossFight(benchmark::State& state) {
    platform::Log::SetEcho(false);
    std::vector<double> frameSeconds;
    frameSeconds.reserve(static_cast<std::size_t>(kFightMeasuredSeconds * kFramesPerSecond) * 4);
    std::uint64_t allocations = 0;
    std::uint64_t steadyAllocations = 0;
    std::uint64_t allocatingFrames = 0;
    std::uint64_t frames = 0;
    std::uint64_t steadyFrames = 0;

    for (auto _ : state) {
        state.PauseTiming();
        auto harness = StartStageOne([] {
            gw::LevelGenerator::currentStage = kLateStage;
            gw::LevelGenerator::currentBossTankLevel = 3;
        });
        gw::LevelGenerator* builder = gw::LevelGenerator::Instance();
        platform::GameObject* boss = builder != nullptr ? builder->currentBoss.Get() : nullptr;
        gw::BossTank* tank = boss != nullptr ? boss->GetComponent<gw::BossTank>() : nullptr;
        if (tank == nullptr) {
            state.SkipWithError("no tank on the late stage");
            return;
        }
        builder->CallBoss();
        harness->RunUntil([tank] { return tank->arrived(); }, 30.0f);
        if (!tank->arrived() || !OpenEveryPart(*tank)) {
            state.SkipWithError("the tank did not come into the fight");
            return;
        }
        for (int frame = 0; frame < kFightWarmUpSeconds * kFramesPerSecond; ++frame) {
            KeepPlaneAlive();
            KeepTankUp(*tank);
            harness->RunFrames(1);
        }
        state.ResumeTiming();

        for (int frame = 0; frame < kFightMeasuredSeconds * kFramesPerSecond; ++frame) {
            const std::size_t objectsBefore = harness->world().objectCount();
            const std::uint64_t before = gwbench::g_count.allocations;
            gwbench::g_count.counting = true;
            const auto start = std::chrono::steady_clock::now();
            harness->RunFrames(1);
            const auto end = std::chrono::steady_clock::now();
            gwbench::g_count.counting = false;
            frameSeconds.push_back(std::chrono::duration<double>(end - start).count());
            const std::uint64_t made = gwbench::g_count.allocations - before;
            allocations += made;
            allocatingFrames += made > 0 ? 1 : 0;
            // A frame that made or removed nothing: no volley, wave, star or shot came or went.
            if (harness->world().objectCount() == objectsBefore) {
                steadyAllocations += made;
                ++steadyFrames;
            }
            ++frames;
            state.PauseTiming();
            KeepPlaneAlive();
            KeepTankUp(*tank);
            state.ResumeTiming();
        }
        if (tank->dying()) {
            state.SkipWithError("the tank went down during the measured minute");
            return;
        }

        state.PauseTiming();
        harness.reset();
        state.ResumeTiming();
    }

    if (frameSeconds.empty()) return;
    ReportFrameTimes(state, frameSeconds);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocating_frames_pct"] = 100.0 * static_cast<double>(allocatingFrames) / static_cast<double>(frames);
    state.counters["steady_frames_pct"] = 100.0 * static_cast<double>(steadyFrames) / static_cast<double>(frames);
    state.counters["steady_allocs_per_frame"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    platform::Log::SetEcho(true);
}
BENCHMARK(BM_BusiestBossFight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
