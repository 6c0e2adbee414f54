#pragma once

namespace platform {
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace gw {
class LevelGenerator;
}

namespace content {

// Registers the nine boss templates, "Boss/BossPlaneHOLDER1" to
// "Boss/BossTankHOLDER3", and the warp zone's template "WarpZone".
void RegisterBosses(platform::Engine& engine);

// The boss-time banner "BossTime", the stage-clear banner "StageClearHolder"
// and the boss's health display "BossHealthArmorScoreHolder", below the
// interface camera of a stage scene.
void BuildBossBanners(platform::World& world, platform::Transform& guiCamera);

// The scene's "BossStars", which scatters the destroyed parts' stars.
void BuildBossStars(platform::World& world);

// The warp zone the destroyed boss opens, held by the stage flow object.
void GiveWarpZone(gw::LevelGenerator& builder);

}  // namespace content
