#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The four super-weapon objects of the plane, switched off until the
// controller uses one, and the shield's side of clearing enemy shots:
// - "LaserWeapon" above the plane, its first child "LaserBeam" with the
//   launch clip and the beam "Beam" (tag "Laser", a line and the ray);
// - "TeslaWeapon" with its field (tag "Tesla");
// - "BladesWeapon" with four blades (tag "Blades") that spread and orbit;
// - "BombWeapon" (tag "Bomb"), a root object: it stays where it was dropped;
// - on the shield (under the plane's first child, built by BuildPlaneLooks)
//   the same shot clearing as the bomb and its hit look "ShieldHIT".
// The controller on `plane` is handed the four objects.
void BuildSuperWeapons(platform::GameObject& plane);

}  // namespace content
