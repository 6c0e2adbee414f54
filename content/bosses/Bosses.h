#pragma once

namespace platform {
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace gw {
class Boss;
}

namespace content {

// Registers the nine boss templates, "Boss/BossPlaneHOLDER1" to
// "Boss/BossTankHOLDER3", and the warp zone's, "Boss/WarpZone".
void RegisterBosses(platform::Engine& engine);

// The boss-time banner "BossTime", the stage-clear banner "StageClearHolder"
// and the boss's health display "BossHealthArmorScoreHolder", below the
// interface camera of a stage scene.
void BuildBossBanners(platform::World& world, platform::Transform& guiCamera);

// The scene's "BossStars", which scatters the destroyed parts' stars.
void BuildBossStars(platform::World& world);

// The single-body boss "Boss" above the view with its "HealthBar" and
// "BossHit", the main camera's "BossMolvar" and "Splendid" notices and the
// scene's "WarpZone", closed. No stage uses it; a scene that wants it builds
// it after its camera rig and calls "SummonBoss" on it.
gw::Boss& BuildStandaloneBoss(platform::World& world);

}  // namespace content
