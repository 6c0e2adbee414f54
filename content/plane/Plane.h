#pragma once

#include <array>

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlaneNames.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace content {

inline constexpr const char* kPlaneObject = gw::TovikPlaneNames::kHolderObject;
inline constexpr const char* kPlaneAnimationHolder = "TovikPlaneAnimationHolder";  // the plane's first child
inline constexpr const char* kBodyHitLook = "TovikPlaneHIT";
inline constexpr const char* kInterfaceObject = "Interface";
inline constexpr const char* kPlaneReferences = "PlaneReferences";
inline constexpr const char* kCameraShakeClip = "CameraShake";
inline constexpr const char* kCloudsClip = "CloudsPart";
inline constexpr const char* kCloudsIntroClip = "CloudsIntro";

// Where everything of the plane sits in a stage scene, in one place. Units are
// world units; the plane and the play area ride on the camera rig.
struct PlaneSceneValues {
    platform::Vector3 planeStart;     // on the rig: low in the view
    platform::Vector2 planeCollider;  // what hits the plane
    float bodySize;
    platform::Vector3 firePoint;      // main and wing shots
    platform::Vector3 sideFirePoint;
    platform::Vector3 shadowOffset;
    // The play area, on the rig: wider than the view, which pans inside it.
    platform::Vector2 boundUpLeft;
    platform::Vector2 boundDownRight;
    // The interface sits this far in front of the interface camera, well
    // within the reach of its touch ray.
    float interfaceDepth;
    platform::Vector2 startCircle;
    float startCircleSize;
    float startCircleClipLength;
    float tapTargetSize;
    float cloudsClipLength;
    float cameraShakeLength;
    float cameraShake;               // sideways, world units
    float laserLaunchLength;
    float weaponSize;
    platform::Vector3 laserOffset;    // the beam above the plane
    float bladesSpread;
};

inline constexpr PlaneSceneValues kPlaneScene{
    .planeStart = {0.0f, -7.0f, 0.0f},
    .planeCollider = {1.4f, 1.2f},
    .bodySize = 2.0f,
    .firePoint = {0.0f, 1.1f, 0.0f},
    .sideFirePoint = {0.0f, 0.2f, 0.0f},
    .shadowOffset = {0.6f, -0.8f, 1.0f},
    .boundUpLeft = {-10.0f, 12.0f},
    .boundDownRight = {10.0f, -11.0f},
    .interfaceDepth = 10.0f,
    .startCircle = {0.0f, -4.0f},
    .startCircleSize = 5.0f,
    .startCircleClipLength = 0.5f,
    .tapTargetSize = 1.4f,
    .cloudsClipLength = 2.0f,
    .cameraShakeLength = 0.5f,
    .cameraShake = 0.3f,
    .laserLaunchLength = 0.5f,
    .weaponSize = 2.0f,
    .laserOffset = {0.0f, 1.5f, 0.0f},
    .bladesSpread = 2.5f,
};

// The weapon tap targets of the interface, down its right edge.
struct TapTarget {
    gw::SuperWeapon weapon;
    const char* name;
    platform::Vector2 at;  // on the interface
};

inline constexpr std::array<TapTarget, 4> kTapTargets{{
    {gw::SuperWeapon::Laser, gw::PlaneManager::kTapLaser, {6.2f, -2.0f}},
    {gw::SuperWeapon::Tesla, gw::PlaneManager::kTapTesla, {6.2f, -3.6f}},
    {gw::SuperWeapon::Blades, gw::PlaneManager::kTapBlades, {6.2f, -5.2f}},
    {gw::SuperWeapon::Bomb, gw::PlaneManager::kTapBomb, {6.2f, -6.8f}},
}};

// The interface's pause menu "MenuHolder/Menu": the control-type choice, out
// of sight above the view until the pause toggle brings it down. The menu is
// scaled up so that the choice's marker, which the toggle and the controller
// move to local x -0.25 and 0.25, lands on the two choices.
struct PauseMenuValues {
    float hiddenY;   // on the interface, above the view
    float shownY;    // on the interface, in the view's upper part
    float scale;
    float choiceX;   // the two choices on the menu, either side of its middle
    float choiceSize;
    float markerDepth;
    float moveLength;  // real seconds the menu takes to come down or go up
};

inline constexpr PauseMenuValues kPauseMenu{
    .hiddenY = 30.0f,
    .shownY = 8.0f,
    .scale = 8.0f,
    .choiceX = 0.25f,
    .choiceSize = 0.4f,
    .markerDepth = -0.1f,
    .moveLength = 0.3f,
};

// The four super-weapon objects, switched off until the controller uses one.
inline constexpr const char* kLaserWeapon = "LaserWeapon";
inline constexpr const char* kTeslaWeapon = "TeslaWeapon";
inline constexpr const char* kBladesWeapon = "BladesWeapon";
inline constexpr const char* kBombWeapon = "BombWeapon";

// The player's plane in a stage scene, after the camera rig, the interface
// camera and the canvas are built: the plane "TovikPlaneGameplayHOLDER" on the
// rig with its body, fire points, shadow, gun models, looks and controller;
// the play area "Bounds"; the holder of the shot pools; the interface with the
// start circle, the weapon tap targets (3D boxes the interface camera's
// ray hits) and the pause menu "MenuHolder/Menu"; the plane's display; the armor sprites "PlaneReferences"; the
// clouds over the start "ShopAndClouds"; the super-weapon objects; and the
// main camera's shake.
platform::GameObject& BuildPlane(platform::World& world);

}  // namespace content
