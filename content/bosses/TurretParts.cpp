/*
 * Builds the turrets of the three bosses from one shared routine and a short function for each
 * turret type. BuildTurret makes the assembly, gun, bullet pool and, where the type has one, the
 * arrival clip; the caller then links the boss and the looks the turret changes, found by path
 * from the boss's root. Those looks have to be in the tree already when a turret is built if the
 * lookups are to find them. Each function returns the turret's object, while the component on it
 * holds the links.
 */
#include <memory>
#include <string>

#include "bosses/plane/SmallWingTurret.h"
#include "bosses/plane/WingTurret.h"
#include "bosses/ship/BottomTurret.h"
#include "bosses/ship/MiddleTurret.h"
#include "bosses/ship/TopTurret.h"
#include "bosses/tank/BottomTurretTank.h"
#include "bosses/tank/MiddleTurretTank.h"
#include "bosses/tank/TopTurretTank.h"
#include "bosses/weapons/SmallWingTurretBullet.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossGunAssembly.h"
#include "content/bosses/BossGunBuilders.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/CircleCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace content::boss_guns {

using platform::GameObject;

namespace {

constexpr const char* kGunName = "Gun";
constexpr const char* kTurretHit = "TurretHit";
constexpr const char* kWingHit = "WingHit";
constexpr const char* kTemplateBullet = "SmallWingTurretBullet";

// The pool's one bullet, switched off: only its copies fly and hurt.
void AddTemplateBullet(GameObject& pool) {
    GameObject& bullet = AddChild(pool.transform(), kTemplateBullet);
    bullet.layer = LayerIndex(kLayerEnemyBullet);
    // The sprite takes a size and the trigger a radius, so doubling the radius makes the picture
    // as wide as the circle that hits.
    AddSprite(bullet, kBossGunLooks.bulletSprite, 2.0f * kBossGunLooks.bulletRadius);
    AddCircleTrigger(bullet, kBossGunLooks.bulletRadius);
    bullet.AddComponent<gw::EnemyDamage>();
    bullet.AddComponent<gw::SmallWingTurretBullet>();
    bullet.SetActive(false);
}

// It rises out of its hatch when its wave opens.
void AddArrival(GameObject& shot, const std::string& name) {
    // The start scale is used twice, as the clip's first key and as the object's scale below, so
    // the turret is already small before the clip plays and doesn't jump when it starts.
    const float start = kBossGunLooks.arrivalStartScale;
    auto clip = std::make_shared<platform::AnimationClip>(name + "Arrival", kBossGunLooks.arrivalTime);
    const platform::AnimationCurve rise = platform::AnimationCurve::Line(0.0f, start, kBossGunLooks.arrivalTime, 1.0f);
    // One curve drives both axes, which keeps the shape even while it grows.
    clip->Animate("", platform::AnimatedProperty::ScaleX, rise).Animate("", platform::AnimatedProperty::ScaleY, rise);
    auto& clips = shot.AddComponent<platform::Animation>();
    clips.playAutomatically = false;
    // The clip is moved away here, so its curves have to be added before this line and the local
    // pointer not used after it.
    clips.SetClip(std::move(clip));
    shot.transform().SetLocalScale({start, start, 1.0f});
}

// What every turret is made of; the member's own looks are the caller's.
template <class Turret, class Place>
Turret& BuildTurret(GameObject& root, const Place& place) {
    // The assembly supplies the part that carries the turret component and the objects the
    // component switches between; everything below hangs on one of these.
    const Assembly a = BuildAssembly(root, place.holder, place.name, place.x, place.y,
                                     {.sprite = kBossGunLooks.turretSprite, .size = kBossGunLooks.turretSize});
    auto& turret = a.part->AddComponent<Turret>();
    turret.wholeParent = a.whole;
    turret.explosion = a.explosion;
    turret.damagedTurret = a.wreck;
    turret.turretHit = AddFlash(*a.part, kTurretHit, kBossGunLooks.turretSize);

    // The barrel points its down axis at the plane; its end is the muzzle.
    GameObject& gun = AddChild(a.part->transform(), kGunName);
    GameObject& barrel = AddChild(gun.transform(), "Barrel");
    // The barrel is shifted down by half its length, so its upper end meets the gun's pivot: with
    // a length of 1 its centre lies at -0.5 and it reaches from 0 to -1. Turning the gun object
    // then swings the barrel around that end.
    barrel.transform().SetLocalPosition({0.0f, -0.5f * kBossGunLooks.turretGunLength, 0.0f});
    AddSprite(barrel, kBossGunLooks.turretGunSprite, {0.3f, kBossGunLooks.turretGunLength});
    turret.turretGun = gun;

    // The pool hangs on the whole object and not on the gun, so turning the gun doesn't turn the
    // pool.
    GameObject& pool = AddChild(a.whole->transform(), "BulletPool");
    AddTemplateBullet(pool);
    turret.bulletPool = pool;

    // The choice is made at compile time, so a turret type without an arrival needs no
    // turretArrival field, but each type has to provide kArrivalClip as a constant.
    if constexpr (Turret::kArrivalClip) {
        AddArrival(*a.shot, std::string(place.name));
        // AddArrival has just added this Animation, so the lookup has to follow it. The clip
        // doesn't start by itself and is played through this link.
        turret.turretArrival = a.shot->GetComponent<platform::Animation>();
    }
    return turret;
}

template <class Turret>
void AddWingFlash(Turret& turret) {
    // The wing flash is twice the size of the turret's own. It is kept out of BuildTurret because
    // turrets without a wing, such as BottomTurret, are built there too.
    turret.wingHit = AddFlash(turret.gameObject(), kWingHit, 2.0f * kBossGunLooks.turretSize);
}

}  // namespace

// ---------------------------------------------------------------- plane

GameObject& BuildSmallWingTurret(GameObject& root, gw::BossPlane& boss, const PlanePlace& place) {
    auto& turret = BuildTurret<gw::SmallWingTurret>(root, place);
    turret.bossPlane = boss;
    AddWingFlash(turret);
    // The holder is the wing itself, so its two looks are found right below it.
    turret.normalWing = BossLook(root, std::string(place.holder) + "/Normal");
    turret.damagedWing = BossLook(root, std::string(place.holder) + "/Damaged");
    return turret.gameObject();
}

GameObject& BuildWingTurret(GameObject& root, gw::BossPlane& boss, const PlanePlace& place) {
    auto& turret = BuildTurret<gw::WingTurret>(root, place);
    turret.bossPlane = boss;
    // Any side other than Left counts as the right wing, so a place in the middle would be taken
    // for a right one.
    turret.leftWing = place.side == PartSide::Left;
    AddWingFlash(turret);
    const std::string wing(place.holder);
    turret.normalWing = BossLook(root, wing + "/PlaneWing");
    turret.damagedWing = BossLook(root, wing + "/PlaneWingDamaged");
    // The side is put into the name: for the left wing this gives
    // "AnimationHolder/PlaneWingLeftHolder/PlaneEngineLaserGunBigLeft/AnimationHolder/", to which
    // "Normal" or "Damaged" is added below.
    const std::string large = wing + Sided("/PlaneEngineLaserGunBig{S}/AnimationHolder/", place.side);
    const std::string small = wing + Sided("/PlaneEngineLaserGunSmall{S}/AnimationHolder/", place.side);
    // The wing turret also gets the looks of both engines on its wing, whichever size of turret
    // this place describes.
    turret.EngineLaserGunLargeNormal = BossLook(root, large + "Normal");
    turret.EngineLaserGunLargeDamaged = BossLook(root, large + "Damaged");
    turret.EngineLaserGunSmallNormal = BossLook(root, small + "Normal");
    turret.EngineLaserGunSmallDamaged = BossLook(root, small + "Damaged");
    return turret.gameObject();
}

// ---------------------------------------------------------------- ship

GameObject& BuildBottomTurret(GameObject& root, gw::BossShip& boss, const ShipPlace& place) {
    auto& turret = BuildTurret<gw::BottomTurret>(root, place);
    turret.bossShip = boss;
    return turret.gameObject();
}

// Works like the plane's small wing turret, with the holder as the wing, but also records which
// wing it is.
GameObject& BuildMiddleTurret(GameObject& root, gw::BossShip& boss, const ShipPlace& place) {
    auto& turret = BuildTurret<gw::MiddleTurret>(root, place);
    turret.bossShip = boss;
    turret.leftWing = place.side == PartSide::Left;
    AddWingFlash(turret);
    turret.normalWing = BossLook(root, std::string(place.holder) + "/Normal");
    turret.damagedWing = BossLook(root, std::string(place.holder) + "/Damaged");
    return turret.gameObject();
}

GameObject& BuildTopTurret(GameObject& root, gw::BossShip& boss, const ShipPlace& place) {
    // The top turret changes no looks outside its own assembly, so linking the boss is all that is
    // left to do.
    auto& turret = BuildTurret<gw::TopTurret>(root, place);
    turret.bossShip = boss;
    return turret.gameObject();
}

// ---------------------------------------------------------------- tank

GameObject& BuildBottomTurretTank(GameObject& root, gw::BossTank& boss, const TankPlace& place) {
    auto& turret = BuildTurret<gw::BottomTurretTank>(root, place);
    turret.bossTank = boss;
    GameObject& part = turret.gameObject();
    int wheel = 0;
    // Going through the fields by address lets one loop fill all six. The counter rises before it
    // is used, so the first is "WheelHit1" and the last "WheelHit6", and the order of the list
    // decides which field gets which name.
    for (auto* hit : {&turret.wheelHit1, &turret.wheelHit2, &turret.wheelHit3, &turret.wheelHit4, &turret.wheelHit5,
                      &turret.wheelHit6}) {
        *hit = AddFlash(part, "WheelHit" + std::to_string(++wheel), 0.6f * kBossGunLooks.turretSize);
    }
    // The left side gives "AnimationHolder/TankWheelDownLeftHolder/AnimationHolder/". The wheel is
    // a branch of its own in the boss's tree, so the path starts at the root and not at the
    // turret's holder.
    const std::string wheels = Sided("AnimationHolder/TankWheelDown{S}Holder/AnimationHolder/", place.side);
    turret.wheelObjectDamaged1 = BossLook(root, wheels + Sided("MetalThingLower{S}DownDamaged", place.side));
    turret.wheelRendererDamaged2 = BossLook(root, wheels + Sided("ColorWheelBumper{S}DownDamaged", place.side));
    return part;
}

GameObject& BuildMiddleTurretTank(GameObject& root, gw::BossTank& boss, const TankPlace& place) {
    auto& turret = BuildTurret<gw::MiddleTurretTank>(root, place);
    turret.bossTank = boss;
    turret.leftWing = place.side == PartSide::Left;
    AddWingFlash(turret);
    // The tank's wing looks come from the place's holder, unlike the wheel looks, so a new holder
    // path in the table is followed here without a change.
    turret.normalWing = BossLook(root, std::string(place.holder) + "/Normal");
    turret.damagedWing = BossLook(root, std::string(place.holder) + "/Damaged");
    return turret.gameObject();
}

GameObject& BuildTopTurretTank(GameObject& root, gw::BossTank& boss, const TankPlace& place) {
    auto& turret = BuildTurret<gw::TopTurretTank>(root, place);
    turret.bossTank = boss;
    // The upper wheels' holders are numbered, the left one 2, the right one 1.
    const std::string bumper = place.side == PartSide::Left
                                   ? "AnimationHolder/TankWheelUpLeftHolder/AnimationHolder2/ColorWheelBumperLeftUp"
                                   : "AnimationHolder/TankWheelUpRightHolder/AnimationHolder1/ColorWheelBumperRightUp";
    turret.bumperNormal = BossLook(root, bumper);
    // The damaged bumper has the normal one's full path with "Damaged" at the end, so the two have
    // to stay neighbours under the same holder.
    turret.bumperDamaged = BossLook(root, bumper + "Damaged");
    return turret.gameObject();
}

}  // namespace content::boss_guns
