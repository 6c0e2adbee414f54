#pragma once

#include <memory>

#include "content/enemies/EnemyTable.h"
#include "content/waves/WaveTable.h"

namespace platform {
class AnimationClip;
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace gw {
class GroundEnemiesActivation;
class SetEnemyWave;
}  // namespace gw

namespace content {

// Registers every wave of kWaveTemplates under its path
// ("EnemyWaves/Basic/EnemyWaveBasic1" ...).
void RegisterWaves(platform::Engine& engine);

// Builds one wave below a template root: the root's EnemySpawn, then for each
// member a child holding its flight holder (the path as the animation's
// default clip, started by the wave) with the enemy below it.
void BuildWave(platform::GameObject& root, const WaveTemplate& wave);

// The path clip of a shape, mirrored or not, over `duration` seconds; one clip
// per combination, shared by every wave that flies it. Members whose enemy's
// layout adds to the path (launch events, parts switched on) fly a clip of
// their own.
std::shared_ptr<const platform::AnimationClip> FlightClip(PathShape shape, bool mirrored, float duration,
                                                          const EnemyTemplate* enemy = nullptr);
const PathShapeData& PathShapeOf(PathShape shape);

// The "Spawn" and "EnemyKill" bars on the camera rig.
void BuildWaveTriggers(platform::World& world, platform::Transform& rig);

// A wave point on a terrain piece, at (x, y) in the piece.
gw::SetEnemyWave& BuildWavePoint(platform::World& world, platform::Transform& piece, float x, float y);

// A ground group on a terrain piece: nine members, switched off, and the
// activator as the last child, at the group's bottom (x, y) in the piece.
gw::GroundEnemiesActivation& BuildGroundGroup(platform::World& world, platform::Transform& piece,
                                              GroundGroupKind kind, float x, float y);

}  // namespace content
