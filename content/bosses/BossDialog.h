#pragma once

namespace platform {
class Transform;
class World;
}  // namespace platform

namespace content {

// The boss dialog below the interface camera of a stage scene: the boss's
// bubble "BossDialogHolder/AnimationHolder" with its name, face and line,
// the hero's "TovikDialogHolder/AnimationHolder", and the nine faces
// "BossReference1" to "BossReference9" the boss's bubble takes its own from.
// The boss-time banner's clip brings the boss's bubble in.
void BuildBossDialog(platform::World& world, platform::Transform& guiCamera);

}  // namespace content
