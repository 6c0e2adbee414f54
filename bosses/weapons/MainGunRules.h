#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Vector3.h"

namespace gw {

// The rules of the bosses' main guns and of their weapon driver, free of any
// scene: the seven unique weapons, which attack a boss level makes of each,
// the damages by stage, the schedules, and what a hit does to the gun and the
// pool.

// ---------------------------------------------------------------- unique weapons

enum class UniqueKind : std::uint8_t { Waves, Rockets, FourLasers, Tesla, Bombs, Blades, FourLasersReversible };

// Where a weapon's damage goes in each child of its template.
enum class DamageHolder : std::uint8_t {
    ChildsFirstChild,  // the child's first child
    Path,              // the path below the child
    Child,             // the child itself
    None,              // the template keeps its own values
};

// What the copy hangs from.
enum class CopyParent : std::uint8_t { None, MainGun, MainGunGrandparent };

struct UniqueWeaponEntry {
    UniqueKind kind;
    std::string_view path;  // the template's resource path
    std::string_view word;  // what the template's name holds
    int damageBase;         // stage × 10 + this; unused without a holder
    DamageHolder holder;
    std::string_view damagePath;
    platform::Vector3 offset;  // from the driver
    CopyParent parent;
};

inline constexpr std::string_view kLaserDamagePath = "LaserHolder/AnimationHolder/LaserOrange";

inline constexpr std::array<UniqueWeaponEntry, 7> kUniqueWeapons{{
    {UniqueKind::Waves, "BossWeapon/PlaneUniqueWeapon1_Waves", "Waves", 110, DamageHolder::ChildsFirstChild, "",
     {0.0f, 2.0f, -2.0f}, CopyParent::None},
    {UniqueKind::Rockets, "BossWeapon/PlaneUniqueWeapon2_Rockets", "Rockets", 60, DamageHolder::Path,
     "AnimationHolder/Rocket", {0.0f, -2.0f, -0.2f}, CopyParent::None},
    {UniqueKind::FourLasers, "BossWeapon/PlaneUniqueWeapon3_FourLasers", "Lasers", 10, DamageHolder::Path,
     kLaserDamagePath, {0.0f, 0.0f, -2.0f}, CopyParent::MainGun},
    {UniqueKind::Tesla, "BossWeapon/PlaneUniqueWeapon4_Tesla", "Tesla", 35, DamageHolder::Child, "",
     {0.0f, 0.0f, -1.0f}, CopyParent::MainGun},
    {UniqueKind::Bombs, "BossWeapon/PlaneUniqueWeapon5_Bombs", "Bombs", 0, DamageHolder::None, "",
     {0.0f, 0.0f, -1.0f}, CopyParent::MainGunGrandparent},
    {UniqueKind::Blades, "BossWeapon/PlaneUniqueWeapon6_Blades", "Blades", 90, DamageHolder::Path,
     "AnimationHolder/BladeHolderRotation/EnemyBlades", {0.0f, -2.0f, -2.0f}, CopyParent::None},
    {UniqueKind::FourLasersReversible, "BossWeapon/PlaneUniqueWeapon7_FourLasersReversible", "LasersReversible", 10,
     DamageHolder::Path, kLaserDamagePath, {0.0f, 0.0f, -2.0f}, CopyParent::MainGun},
}};

const UniqueWeaponEntry& UniqueWeaponOf(UniqueKind kind);

// The entry whose damage a template of this name takes: the first of
// "Waves", "Rockets", "Lasers", "Tesla", "Blades" the name holds (the
// reversing lasers count as "Lasers"); nothing for the bombs or any other name.
std::optional<UniqueKind> DamageKindOf(std::string_view weaponName);

// Stage × 10 + the kind's base.
int UniqueDamage(UniqueKind kind, int stage);

// The attacks a unique weapon makes.
enum class UniqueAttack : std::uint8_t { Waves, Rockets, Tesla, Bombs, PlainSpin, ReversingSpin, Blades };

// The table entry whose offset and parent an attack's copy takes.
const UniqueWeaponEntry& PlacementOf(UniqueAttack attack);

// The attack a boss of `bossLevel` makes with a weapon of this name; nothing
// for a weapon the level does not list (and for any level outside 1 to 3).
std::optional<UniqueAttack> UniqueAttackFor(int bossLevel, std::string_view weaponName);

// From stage 10 on every boss draws its weapon; below, the template's stands.
inline constexpr int kFirstStageOfDrawnWeapons = 10;
bool DrawsUniqueWeapon(int stage);

// ---------------------------------------------------------------- the driver's numbers

struct MainGunFireValues {
    float setDamageDelay = 1.0f;  // after the driver comes up, the damages go into the templates
    platform::Vector3 volleyOffset{0.0f, 2.0f, -2.0f};
    int firstAngleMax = 19;       // a regular attack starts at 0 to this many degrees
    float volleyAngleStep = 15.0f;
    float volleyPause = 0.5f;
    float wavesFirstAngle = 290.0f;  // the waves' fan
    float wavesAngleStep = 10.0f;
    int wavesMirrorOdds = 4;         // a draw of 0 to 9 at most this mirrors the copy
    float wavesMirroredChild6 = 180.0f;
    float wavesMirroredChild7 = 0.0f;
    float launchPause = 0.5f;        // rockets and blades, one child after the other
    int bladeTurn = 45;              // a blade turns -45 to 45 degrees
    float spinWarmUp = 1.0f;         // the lasers are out, then they spin
    float plainSpinTime = 4.5f;
    float reversingHalf = 2.5f;
    int reversingMin = 45;           // a reversing spin runs at 45 to 69 degrees a second
    int reversingMax = 69;
    float retractTime = 0.5f;
    int laserRotationAngle = 45;
    float rocketDeathStep = 0.05f;   // the gun fell: the rockets blow up one after the other
    float rocketsOff = 0.5f;
    float uniqueOff = 1.0f;
};
inline constexpr MainGunFireValues kMainGunFire{};

// ---------------------------------------------------------------- the main guns

// How a hit that reaches the gun's health reaches the pool.
enum class LethalHit : std::uint8_t {
    EmptiesPool,      // the plane's: the pool and the gun go to 0
    TakesRemainder,   // the ship's and the tank's: the pool loses what was left of the gun
};

// What sets the three main guns apart.
struct MainGunTraits {
    std::string_view arrivalClip;
    int regularDamageBase;                   // stage × 10 + this
    std::array<int, 3> peekVolleys;          // volleys per regular attack before the third wave, by level
    std::array<float, 3> thirdWaveInterval;  // seconds between regular attacks in the third wave, by level
    LethalHit lethal;
    bool explosion;                          // an explosion object is shown at its fall
};

inline constexpr MainGunTraits kPlaneMainGun{"MainGunArrivingAnimation", 40, {1, 1, 1}, {5.0f, 3.5f, 2.0f},
                                             LethalHit::EmptiesPool, false};
inline constexpr MainGunTraits kShipMainGun{"MainGunArrivingAnimationShip", 70, {1, 2, 3}, {4.0f, 3.5f, 3.0f},
                                            LethalHit::TakesRemainder, true};
inline constexpr MainGunTraits kTankMainGun{"MainGunArrivingAnimationTank", 70, {1, 1, 1}, {5.0f, 2.0f, 3.5f},
                                            LethalHit::TakesRemainder, true};

struct MainGunValues {
    float initialFire = 17.0f;   // from set-up to the first peek
    float fireInterval = 7.0f;   // between peeks
    int health = 25;             // until the boss's mainGunHealth replaces it
    float retractAfter = 2.0f;   // a peek lasts this long
    float resetAfter = 2.0f;     // from the retraction to the clip's reset
    float thirdWaveFirstFire = 2.0f;
    float firstUnique = 0.5f;
    float uniqueLevel1 = 2.0f;
    float wavesLevel2 = 1.5f;
    float wavesLevel3 = 1.0f;
    float otherUnique = 7.0f;
    float comeOutSpeed = 2.0f;   // the third wave brings the gun out at this clip speed
    float hitFlash = 0.1f;
    float destroyBossDelay = 0.15f;
    std::array<float, 3> volleySpeed{0.75f, 1.0f, 1.35f};  // by level
};
inline constexpr MainGunValues kMainGun{};

// Grade 1 to 3 as an index; a level outside is the nearest grade.
std::size_t LevelIndex(int bossLevel);

int RegularDamage(const MainGunTraits& gun, int stage);
float VolleySpeed(int bossLevel);
// The unique schedule's interval in the third wave.
float UniqueInterval(int bossLevel, std::string_view weaponName);

// What the gun and the pool hold after a hit. A hit below the gun's health
// takes the damage off both. A hit that reaches it empties the plane's pool,
// or takes what was left of the gun (never below 0) off the ship's or tank's.
// The gun is destroyed by such a hit only while the player's plane has
// health; otherwise it stays at 0 or below until the next hit.
struct MainGunHit {
    int gunHealth = 0;
    int pool = 0;
    bool destroyed = false;
};
MainGunHit ApplyMainGunHit(int gunHealth, int pool, int damage, LethalHit rule, bool playerAlive);

}  // namespace gw
