/*
 * Builds enemy waves, ground groups and their trigger boxes as object trees from constant tables.
 * RegisterWaves hands the engine one builder per table row; when such a builder runs, BuildWave
 * adds the spawner and goes through the two member groups, nesting member, flight holder and
 * enemy. The member carries the start offset and the holder carries the animation, so one path
 * clip serves members that start at different places. Clips come from a process-wide cache in
 * FlightClip. Terrain pieces and the camera rig get their triggers from the remaining builders,
 * which share one trigger layer.
 */
#include "content/waves/Waves.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/enemies/Enemies.h"
#include "content/enemies/SpecialEnemies.h"
#include "enemies/EnemySpawn.h"
#include "enemies/GroundEnemiesActivation.h"
#include "enemies/SetEnemyWave.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace content {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;
using platform::World;

namespace {

constexpr const char* kSpawnBarName = "Spawn";
constexpr const char* kEnemyKillBarName = "EnemyKill";
constexpr const char* kWavePointName = "EnemyWavePoint";
constexpr const char* kGroundGroupName = "GroundEnemies";
constexpr const char* kActivatorName = "GroundEnemiesActivation";
constexpr const char* kMemberName = "Member";
constexpr const char* kFlightHolderName = "Flight";
constexpr const char* kGroundMemberName = "GroundEnemy";
constexpr const char* kGroundHolderName = "Holder";
constexpr const char* kDriveClipName = "Drive";

// std::to_string gives six decimals, so 3.5 arrives as "3.500000" and loses its trailing zeros.
// For 10 the trimming stops at the point, leaving "10.", and the point is dropped next, so the
// zero of the ten survives.
std::string DurationText(float duration) {
    // 3.5 s reads "3.5", 6 s reads "6": enough to tell the clips apart.
    std::string text = std::to_string(duration);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Turns a shape's points into two position curves. A point's share is a fraction of the flight, so
// the same shape stretches to any duration: share 0.5 of a 6 s flight becomes a key at 3 s.
std::shared_ptr<const AnimationClip> MakeFlightClip(PathShape shape, bool mirrored, float duration,
                                                    const EnemyTemplate* layout) {
    const PathShapeData& data = PathShapeOf(shape);
    std::string name = std::string("Fly") + data.name + (mirrored ? "Mirrored" : "") + DurationText(duration);
    if (layout != nullptr) name += "For" + std::string(layout->name);
    auto clip = std::make_shared<AnimationClip>(std::move(name), duration);
    AnimationCurve x;
    AnimationCurve y;
    for (const PathPoint& point : data.keys()) {
        // Mirroring flips x alone; timing and height stay those of the plain path.
        x.AddKey(point.share * duration, mirrored ? -point.x : point.x);
        y.AddKey(point.share * duration, point.y);
    }
    clip->Animate("", AnimatedProperty::PositionX, std::move(x)).Animate("", AnimatedProperty::PositionY, std::move(y));
    // The layout is added last, to a clip that already holds the path, and before the clip is
    // handed out as const.
    if (layout != nullptr) AddLayoutToFlight(*clip, *layout);
    return clip;
}

// Ground vehicles roll to one side, back through their place to the other, and home.
std::shared_ptr<const AnimationClip> DriveClip() {
    // Made on the first call and shared by the mobile ground members afterwards.
    static const std::shared_ptr<const AnimationClip> clip = [] {
        auto made = std::make_shared<AnimationClip>(kDriveClipName, kGroundDrivePeriod, platform::WrapMode::Loop);
        const float quarter = kGroundDrivePeriod / 4.0f;
        // The first and last keys are both 0, so the loop restarts without a jump.
        made->Animate("", AnimatedProperty::PositionX,
                      AnimationCurve{{0.0f, 0.0f},
                                     {quarter, kGroundDriveDistance},
                                     {2.0f * quarter, 0.0f},
                                     {3.0f * quarter, -kGroundDriveDistance},
                                     {kGroundDrivePeriod, 0.0f}});
        return std::shared_ptr<const AnimationClip>(std::move(made));
    }();
    return clip;
}

bool MirroredMember(Mirror mirror, int indexInGroup) {
    switch (mirror) {
        case Mirror::None:
            return false;
        case Mirror::Mirrored:
            return true;
        case Mirror::Alternate:
            // Counting starts at 0 in the group: members 0 and 2 fly the plain path, 1 and 3 the
            // mirrored one.
            return indexInGroup % 2 == 1;
    }
    // Reached just for a value outside the enum, which counts as not mirrored.
    return false;
}

void BuildMember(World& world, Transform& root, const WaveTemplate& wave, const MemberGroup& group, int indexInGroup,
                 int memberNumber) {
    const bool mirrored = MirroredMember(group.mirror, indexInGroup);
    const float side = mirrored ? -1.0f : 1.0f;
    const float step = static_cast<float>(indexInGroup);

    GameObject& member = world.Create(kMemberName + std::to_string(memberNumber), &root);
    // The side applies to the whole x offset, step included, to match the mirrored path. With
    // startX 2, stepX 0.5 and Alternate, members 0, 1 and 2 stand at x 2, -2.5 and 3.
    member.transform().SetLocalPosition({side * (group.startX + step * group.stepX), group.startY + step * group.stepY,
                                        0.0f});

    GameObject& holder = world.Create(kFlightHolderName, &member.transform());
    auto& flight = holder.AddComponent<platform::Animation>();
    flight.playAutomatically = false;  // the wave starts each member in its turn

    const EnemyTemplate* enemy = FindEnemyTemplate(wave.type, wave.subKind);
    // With no matching enemy the member is still created and given the plain path, so the wave
    // keeps its member count and numbering; the holder simply stays empty.
    if (enemy == nullptr) {
        flight.SetClip(FlightClip(group.shape, mirrored, wave.duration));
        platform::Log::Error("wave " + std::to_string(wave.level) + "/" + std::to_string(wave.number) +
                             ": no enemy of kind " + std::to_string(static_cast<int>(wave.type)) + " sub-kind " +
                             std::to_string(wave.subKind));
        return;
    }
    flight.SetClip(FlightClip(group.shape, mirrored, wave.duration, enemy));
    BuildWaveEnemy(world, holder.transform(), *enemy);
}

platform::BoxCollider2D& AddTrigger(GameObject& object, float width, float height) {
    object.layer = LayerIndex(kLayerWaveTrigger);
    return AddBoxTrigger(object, {width, height});
}

}  // namespace

// Falls back to the first table entry for a shape without one, so callers get a valid reference
// and need no check.
const PathShapeData& PathShapeOf(PathShape shape) {
    for (const PathShapeData& data : kPathShapes) {
        if (data.shape == shape) return data;
    }
    return kPathShapes[0];
}

std::shared_ptr<const AnimationClip> FlightClip(PathShape shape, bool mirrored, float duration,
                                                const EnemyTemplate* enemy) {
    // Clips are immutable once made: one per combination for the whole process.
    // A layout that adds to the path has its own.
    const EnemyTemplate* layout = enemy != nullptr && LayoutChangesFlight(enemy->layout) ? enemy : nullptr;
    // The duration is compared exactly and the enemy by address, so two callers share a clip just
    // when they pass the same float and the same template entry.
    static std::map<std::tuple<PathShape, bool, float, const EnemyTemplate*>, std::shared_ptr<const AnimationClip>>
        made;
    // Looking up a new combination inserts an empty pointer; the reference lets the next line fill
    // that slot in place.
    auto& clip = made[{shape, mirrored, duration, layout}];
    if (!clip) clip = MakeFlightClip(shape, mirrored, duration, layout);
    return clip;
}

// Gives the first row matching both numbers, or null when there is none. The pointer leads into
// the table itself.
const WaveTemplate* FindWaveTemplate(int level, int number) {
    for (const WaveTemplate& wave : kWaveTemplates) {
        if (wave.level == level && wave.number == number) return &wave;
    }
    return nullptr;
}

void BuildWave(GameObject& root, const WaveTemplate& wave) {
    World& world = root.world();
    auto& spawn = root.AddComponent<gw::EnemySpawn>();
    spawn.timeBetweenSpawn = wave.timeBetweenSpawn;

    // Numbering runs on across both groups while the index restarts: counts of 3 and 2 give
    // Member1 to Member5, and Member4 has index 0 for its offset and mirroring. A group with count
    // 0 adds nothing.
    int memberNumber = 0;
    for (const MemberGroup* group : {&wave.first, &wave.second}) {
        for (int i = 0; i < group->count; ++i) BuildMember(world, root.transform(), wave, *group, i, ++memberNumber);
    }
}

void RegisterWaves(platform::Engine& engine) {
    for (const WaveTemplate& wave : kWaveTemplates) {
        engine.resources().Add(gw::WaveTemplatePath(wave.level, wave.number),
                               [&wave](GameObject& root) { BuildWave(root, wave); });
    }
}

// Both bars are children of the rig and so move with it. They have the same size and layer; the
// tag tells them apart.
void BuildWaveTriggers(World& world, Transform& rig) {
    GameObject& spawn = world.Create(kSpawnBarName, &rig);
    spawn.tag = gw::kTagSpawn;
    spawn.transform().SetLocalPosition({0.0f, kWaveTriggers.spawnAboveCamera, 0.0f});
    AddTrigger(spawn, kWaveTriggers.barWidth, kWaveTriggers.barHeight);

    GameObject& kill = world.Create(kEnemyKillBarName, &rig);
    kill.tag = gw::kTagEnemyKill;
    // The table stores a distance below the camera, hence the minus sign.
    kill.transform().SetLocalPosition({0.0f, -kWaveTriggers.enemyKillBelowCamera, 0.0f});
    AddTrigger(kill, kWaveTriggers.barWidth, kWaveTriggers.barHeight);
}

gw::SetEnemyWave& BuildWavePoint(World& world, Transform& piece, float x, float y) {
    GameObject& point = world.Create(kWavePointName, &piece);
    point.transform().SetLocalPosition({x, y, 0.0f});
    AddTrigger(point, kWaveTriggers.pointSize, kWaveTriggers.pointSize);
    return point.AddComponent<gw::SetEnemyWave>();
}

// Lays the members out in rows of three, centred on the group's x and rising from the first row.
// The returned activator lets the caller finish setting it up.
gw::GroundEnemiesActivation& BuildGroundGroup(World& world, Transform& piece, GroundGroupKind kind, float x,
                                              float y) {
    GameObject& group = world.Create(kGroundGroupName, &piece);
    group.transform().SetLocalPosition({x, y, 0.0f});

    // Any kind other than Water takes the land table.
    const auto& members = kind == GroundGroupKind::Water ? kWaterGroup : kLandGroup;
    constexpr int kColumns = 3;
    for (int i = 0; i < kGroundGroupMembers; ++i) {
        const GroundMember& entry = members[static_cast<std::size_t>(i)];
        // Member index 5 gets column 2 and row 1: one column gap to the right of the centre, one
        // row gap above the first row.
        const int column = i % kColumns;
        const int row = i / kColumns;
        GameObject& member = world.Create(kGroundMemberName + std::to_string(i + 1), &group.transform());
        // Off before anything is built in it: nothing of it wakes until the group is reached.
        member.SetActive(false);
        member.transform().SetLocalPosition({static_cast<float>(column - 1) * kGroundColumnGap,
                                            kGroundFirstRowAboveActivator + static_cast<float>(row) * kGroundRowGap,
                                            0.0f});
        GameObject& holder = world.Create(kGroundHolderName, &member.transform());
        // Just the mobile type gets an animation; other members stand still on a plain holder.
        if (entry.type == gw::Enemy::EnemyType::GroundAndWaterMobile) {
            auto& drive = holder.AddComponent<platform::Animation>();
            drive.SetClip(DriveClip());  // rolls from the moment the group wakes it
        }
        // An entry with no matching template leaves its holder empty, and the other members keep
        // their places.
        if (const EnemyTemplate* enemy = FindEnemyTemplate(entry.type, entry.subKind)) {
            BuildGroundEnemy(world, holder.transform(), *enemy);
        }
    }

    // Left switched on, unlike the members, so its trigger can be touched while they are still
    // off.
    GameObject& activator = world.Create(kActivatorName, &group.transform());
    AddTrigger(activator, kWaveTriggers.pointSize, kWaveTriggers.pointSize);
    return activator.AddComponent<gw::GroundEnemiesActivation>();
}

}  // namespace content
