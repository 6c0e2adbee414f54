#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/screens/PopupCodes.h"
#include "platform/Vector3.h"

namespace gw {

// ---------------------------------------------------------------------------
// Rules of the plane controller, free of any scene.

inline constexpr int kGunLevels = 11;  // every gun has levels 0 to 10

// Seconds between two shots of a gun; every level takes 0.025 s off, so level
// 10 fires every 0.175 s. The side guns keep the level-0 interval.
inline constexpr float kBaseFireInterval = 0.425f;
inline constexpr float kFireIntervalStepPerLevel = 0.025f;
float FireIntervalForLevel(int level);

// One frame of a gun: it fires when its interval is not above the time counted
// since it last fired, and then counts from 0 again; otherwise the frame's time
// is counted. The frame in which it fires counts no time.
bool GunFiresThisFrame(float interval, float& counter, float frameTime);

// The child a pool fires next: an index that reached the end starts over.
// -1 when the pool has no shots at all (the gun skips its turn).
int WrapShotIndex(int index, int childCount);

// The plane's three guns.
enum class Gun { Main, Wing, Side };

// The shot pool template of a gun at a level ("Bullets/BulletPool" followed by
// the level in decimal); nullopt where the gun has no pool: the wing and side
// guns at level 0. The main gun always has one.
inline constexpr const char* kMainPoolPath = "Bullets/BulletPool";
inline constexpr const char* kWingPoolPath = "Bullets/WingBulletPool";
inline constexpr const char* kSidePoolPath = "Bullets/SideBulletPool";
std::optional<std::string> ShotPoolPath(Gun gun, int level);

// The gun model shown for a level, as a path below "GunsHolder"; null where
// the gun shows none (the wing and side guns at level 0).
const char* GunModelPath(Gun gun, int level);

// Seconds between shots: by level for the main and wing guns, the level-0
// interval for the side guns at every level.
float FireIntervalFor(Gun gun, int level);

// Which armor sprites the plane wears: 0 for the scene's own (below level 4),
// else 2 (levels 4 to 7) or 3 (8 to 10).
int ArmorLookForLevel(int level);

// Finger control: the plane makes for a point 4.75 units above the finger,
// kept inside the play area (each bound tested in turn: lower, then upper).
inline constexpr float kFingerLead = 4.75f;
inline constexpr float kFingerFollowRate = 8.0f;  // fraction of the way per second
platform::Vector3 FingerTarget(platform::Vector3 fingerWorld, float planeDepth, float planeLeft, float planeRight,
                               float boundDown, float boundUp);

// Parallel control: the finger's movement in pixels, scaled so that one
// screen height is 45 world units.
inline constexpr float kParallelUnitsPerScreenHeight = 45.0f;
inline constexpr float kParallelHorizontalShare = 0.97f;
float ParallelOffset(float fromPixels, float toPixels, float screenHeight);
platform::Vector3 ParallelStep(platform::Vector3 position, float offsetX, float offsetY, float planeLeft,
                               float planeRight, float boundDown, float boundUp);

// Tilt: a turn of -45 degrees about y per unit of sideways movement, blended
// half way each frame and held within 35 degrees either way.
inline constexpr float kTiltPerOffset = -45.0f;
inline constexpr float kTiltBlend = 0.5f;
inline constexpr float kTiltLimit = 35.0f;
float LimitTiltYaw(float yawDegrees);

// The camera rig's sideways pan: toward the side the finger moves, eased at
// frame time x 3. nullopt when nothing pulls it.
inline constexpr float kPanPerOffset = 5.2f;
inline constexpr float kPanPerFingerDrift = -1.5f;  // divisor
inline constexpr float kPanRate = 3.0f;
std::optional<float> PanTarget(float rigX, float offsetX, bool fingerControl, float endX, float previousEndX);

// How the finger steers the plane. The settings store the number under
// "ControlType": never renumber.
enum class ControlType { Finger = 1, Parallel = 2 };

// Whether a lifted finger may slow time now (the controller's dontSlowTime).
enum class SlowTime {
    Allowed = 0,
    NotNow = 1,        // a weapon, the fly-in or the boss dialog is under way
    NotThisStage = 2,  // the boss is down
};

// What the back key does in a stage scene, by the pop-up state.
enum class BackKeyAction {
    None,
    Pause,               // from play (only when slow time is allowed) or from the weapon screen
    ResumeFromPause,
    GameOver,            // the keep-playing offer is declined
    LeaveForMainScene,   // from the game-over screen, after an interstitial
    CloseConfirmation,
    CloseNoVideo,
};
BackKeyAction BackKeyActionFor(PopupType popupType, SlowTime dontSlowTime);

// The four super weapons, in the order of their tap targets.
enum class SuperWeapon { Laser, Tesla, Blades, Bomb };
inline constexpr std::array<SuperWeapon, 4> kSuperWeapons{SuperWeapon::Laser, SuperWeapon::Tesla,
                                                         SuperWeapon::Blades, SuperWeapon::Bomb};

}  // namespace gw
