#pragma once

#include <array>
#include <string_view>

#include "platform/Vector2.h"

namespace platform {
class GameObject;
}

namespace content {

// Values of the plane's looks, in one place.
struct PlaneLookValues {
    float shieldRadius;        // the shield's reach around the plane, world units
    float magnetRadius;        // the magnet field's reach
    float damageDecalSize;     // drawn size of one damage decal
    float deathClipLength;     // seconds of "TovikPlaneDeath"
    float bodyHiddenAt;        // the body disappears this far into the death clip
    float explosionSize;
};

inline constexpr PlaneLookValues kPlaneLooks{
    .shieldRadius = 2.6f,
    .magnetRadius = 7.5f,
    .damageDecalSize = 0.6f,
    .deathClipLength = 1.2f,
    .bodyHiddenAt = 0.15f,
    .explosionSize = 4.0f,
};

// Where the nine damage decals of a look holder sit on the plane, in the
// order the looks show them (look n shows the first n).
inline constexpr std::array<platform::Vector2, 9> kDamageDecals{{
    {-0.9f, 0.3f},
    {0.8f, -0.2f},
    {0.1f, 1.1f},
    {-1.6f, -0.4f},
    {1.5f, 0.4f},
    {-0.3f, -0.9f},
    {0.5f, 0.6f},
    {-1.1f, 0.9f},
    {1.0f, -1.0f},
}};

inline constexpr std::string_view kDeathExplosion = "DeathExplosion";

// The looks under the plane's first child, which must exist already (the
// controller's body "TovikPlane" lives there too):
// - "Shield" (tag "Shield") and "Magnet" (tag "Magnet") with their trigger
//   colliders, both hidden until their power-up runs;
// - "DamagedPlaneLV1" to "DamagedPlaneLV3", one per armor look, each with
//   nine hidden damage decals;
// - the death clip "TovikPlaneDeath" on the first child's animation, which
//   hides the body, "Elipse" and "GunsHolder" (the fly-in shows them again)
//   and shows an explosion while it runs.
// When the plane carries TovikPlane and its hit flash is not set yet, it is
// the first child of the body, where the body has one.
void BuildPlaneLooks(platform::GameObject& plane);

}  // namespace content
