// World position reads of 10,000 objects, each at the bottom of its own chain
// of parents (depth 1: a root, depth 4: three parents above it, depth 8: seven),
// with 1% of the chains moved every frame by their root. The transforms keep
// their world pose and work it out again only after a change, from the
// parent's kept pose; the other side of the same run recomputes that
// composition up the chain for every read, the way the world position was
// found before it was kept.
//
// Every frame the same roots move and every object is read once on each side.
// The parents are turned and scaled a little, so the recomputation does real
// work. Counters: cached_us and walk_us per frame, ratio = walk_us /
// cached_us, and mismatches: reads where the two sides differ in any bit
// (must be 0: both compose the same way).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchScenes.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"
#include "platform/World.h"

namespace {

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

constexpr int kObjects = 10000;
constexpr int kMovedPerFrame = kObjects / 100;

// The world position composed afresh from the root down: each level's
// position is its parent's plus the parent's rotation of the parent's scale
// times the local position, as the kept poses do it.
Vector3 WalkUp(const Transform& t) {
    std::array<const Transform*, 16> chain{};
    std::size_t depth = 0;
    for (const Transform* at = &t; at != nullptr && depth < chain.size(); at = at->parent()) chain[depth++] = at;
    const Transform& top = *chain[depth - 1];
    Vector3 position = top.localPosition();
    Quaternion rotation = top.localRotation();
    Vector3 scale = top.localScale();
    for (std::size_t i = depth - 1; i-- > 0;) {
        const Transform& link = *chain[i];
        position = position + rotation * Vector3::Scale(scale, link.localPosition());
        rotation = rotation * link.localRotation();
        scale = Vector3::Scale(scale, link.localScale());
    }
    return position;
}

struct Chains {
    std::vector<Transform*> roots;
    std::vector<Transform*> leaves;
};

Chains BuildChains(platform::World& world, int depth) {
    Chains chains;
    chains.roots.reserve(kObjects);
    chains.leaves.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        Transform* t = &gwbench::AddGridObject(world, "Root", i).transform();
        chains.roots.push_back(t);
        for (int level = 1; level < depth; ++level) {
            Transform& child = world.Create("Link", t).transform();
            child.SetLocalPosition({0.25f, 0.5f * static_cast<float>(level), 0.0f});
            child.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 3.0f * static_cast<float>(level)));
            child.SetLocalScale({1.01f, 0.99f, 1.0f});
            t = &child;
        }
        chains.leaves.push_back(t);
    }
    return chains;
}

void MoveSome(const Chains& chains, int frame) {
    const std::size_t first = static_cast<std::size_t>(frame) * kMovedPerFrame % chains.roots.size();
    for (std::size_t i = 0; i < kMovedPerFrame; ++i) {
        Transform& root = *chains.roots[(first + i) % chains.roots.size()];
        const Vector3 at = root.localPosition();
        root.SetLocalPosition({at.x, at.y > 10.0f ? at.y - 20.0f : at.y + 0.05f, at.z});
    }
}

void BM_WorldPositionReads(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    platform::Harness harness;
    Chains chains;
    gwbench::LoadBenchScene(harness, [&](platform::World& world) { chains = BuildChains(world, depth); });
    double cachedSeconds = 0.0;
    double walkSeconds = 0.0;
    double checksum = 0.0;
    std::size_t mismatches = 0;
    int frame = 0;
    for (auto _ : state) {
        // The moves count on the kept side (they leave the marks); the walk
        // then reads the same poses.
        const auto start = std::chrono::steady_clock::now();
        MoveSome(chains, frame);
        float sum = 0.0f;
        for (const Transform* leaf : chains.leaves) sum += leaf->position().y;
        const auto middle = std::chrono::steady_clock::now();
        float walked = 0.0f;
        for (const Transform* leaf : chains.leaves) walked += WalkUp(*leaf).y;
        const auto end = std::chrono::steady_clock::now();
        cachedSeconds += std::chrono::duration<double>(middle - start).count();
        walkSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        checksum += static_cast<double>(sum) + static_cast<double>(walked);
        ++frame;
    }
    for (const Transform* leaf : chains.leaves) {
        const Vector3 kept = leaf->position();
        const Vector3 walked = WalkUp(*leaf);
        if (std::memcmp(&kept, &walked, sizeof kept) != 0) ++mismatches;
    }
    benchmark::DoNotOptimize(checksum);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["cached_us"] = cachedSeconds * 1e6 / frames;
    state.counters["walk_us"] = walkSeconds * 1e6 / frames;
    state.counters["ratio"] = walkSeconds / cachedSeconds;
    state.counters["mismatches"] = static_cast<double>(mismatches);
}
BENCHMARK(BM_WorldPositionReads)->Arg(1)->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
