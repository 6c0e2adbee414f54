#pragma once

namespace platform {
class Engine;
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace content {

struct BossStandInTemplate;

// Registers the nine boss templates of kBossStandIns, "Boss/BossPlaneHOLDER1"
// to "Boss/BossTankHOLDER3", and the warp zone's, "Boss/WarpZone".
void RegisterBosses(platform::Engine& engine);

// Builds one stand-in boss below a template root (also for tests that make their own).
void BuildBossStandIn(platform::GameObject& root, const BossStandInTemplate& boss);

// The boss-time banner "BossTime" and the stage-clear banner
// "StageClearHolder", below the interface camera of a stage scene.
void BuildBossBanners(platform::World& world, platform::Transform& guiCamera);

}  // namespace content
