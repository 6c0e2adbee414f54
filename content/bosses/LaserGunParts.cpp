/*
 * Builds the laser guns and the tank's cannon as parts of a boss. BuildGun makes what they share:
 * the assembly, the gun component, the family's firing times, the shot clip and the laser. When a
 * shot clip plays, its event reaches FireLaserEvent, which holds the laser to launch and how long
 * it lasts. The builder for each gun then adds hit flashes and ties the gun to looks of the boss
 * by their paths under the root. Those paths and the counts of steps up the hierarchy must agree
 * with how the boss and the assembly are laid out.
 */
#include <memory>
#include <string>

#include "bosses/plane/TailGun.h"
#include "bosses/plane/WingLaserGun.h"
#include "bosses/ship/BottomLaserGun.h"
#include "bosses/ship/MiddleLaserGun.h"
#include "bosses/tank/CannonTank.h"
#include "bosses/tank/LaserGunTank.h"
#include "bosses/weapons/FireLaserEvent.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/BossGunAssembly.h"
#include "content/bosses/BossGunBuilders.h"
#include "core/TagsAndLayers.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace content::boss_guns {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;

namespace {

constexpr const char* kLaserName = "Laser";
constexpr const char* kBeamName = "Beam";

// The laser below `under`: drawn in (its height 0) until "LaserLaunch" brings
// its beam out downward; the beam hurts the plane while they touch.
GameObject& AddLaser(GameObject& under) {
    GameObject& laser = AddChild(under.transform(), kLaserName);
    // A height of 0 flattens the beam below it as well, sprite and collider alike, until the
    // launch clip stretches it.
    laser.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    auto clip = std::make_shared<AnimationClip>(gw::FireLaserEvent::kLaserLaunch, kBossGunLooks.launchTime);
    clip->Animate("", AnimatedProperty::ScaleY, AnimationCurve::Line(0.0f, 0.0f, kBossGunLooks.launchTime, 1.0f));
    auto& clips = laser.AddComponent<platform::Animation>();
    clips.playAutomatically = false;
    clips.SetClip(std::move(clip));

    GameObject& beam = AddChild(laser.transform(), kBeamName);
    // The beam is centred half its length down, which puts its upper edge on the laser's origin.
    // At length 10 it is centred at -5 and spans 0 to -10; with the laser at half height it spans
    // 0 to -5. So the launch grows it away from the gun and not in both directions.
    beam.transform().SetLocalPosition({0.0f, -0.5f * kBossGunLooks.beamLength, 0.0f});
    beam.tag = gw::kTagLaser;
    // The beam goes on the enemy bullets' layer, unlike the cannon's pipes, which are on the enemy
    // planes' layer as targets.
    beam.layer = LayerIndex(kLayerEnemyBullet);
    const platform::Vector2 size{kBossGunLooks.beamWidth, kBossGunLooks.beamLength};
    AddSprite(beam, kBossGunLooks.beamSprite, size);
    AddBoxTrigger(beam, size);
    beam.AddComponent<gw::EnemyDamage>();
    return laser;
}

// The shot clip on `shot`: a kick of the gun's mount, and at its middle the
// event that launches the beam.
void AddShotClip(GameObject& shot, const std::string& clipName, const std::string& mountPath) {
    const float length = kBossGunLooks.shotLength;
    auto clip = std::make_shared<AnimationClip>(clipName, length);
    // The mount is furthest out at the very moment the event fires, then returns to 0, so the next
    // shot starts from the same place.
    clip->Animate(mountPath, AnimatedProperty::PositionY,
                  AnimationCurve{{0.0f, 0.0f}, {kBossGunLooks.shotEventAt, kBossGunLooks.shotRecoil}, {length, 0.0f}});
    clip->AddEvent(kBossGunLooks.shotEventAt, gw::FireLaserEvent::kFireLaser);
    auto& clips = shot.AddComponent<platform::Animation>();
    clips.playAutomatically = false;
    clips.SetClip(std::move(clip));
}

// A door in front of the gun that slides aside when it opens.
platform::Animation& AddDoor(GameObject& whole, const std::string& name) {
    // For a gun named "Gun" this gives the object "GunDoor" and the clip "GunDoorOpen". Nothing
    // here plays the clip; the animation is returned so that the gun can keep it and open the door
    // itself.
    GameObject& door = AddChild(whole.transform(), name + "Door");
    AddSprite(door, kBossGunLooks.doorSprite, kBossGunLooks.doorSize);
    auto clip = std::make_shared<AnimationClip>(name + "DoorOpen", kBossGunLooks.doorOpenTime);
    clip->Animate("", AnimatedProperty::PositionX,
                  AnimationCurve::Line(0.0f, 0.0f, kBossGunLooks.doorOpenTime, kBossGunLooks.doorSlide));
    auto& clips = door.AddComponent<platform::Animation>();
    clips.playAutomatically = false;
    clips.SetClip(std::move(clip));
    return clips;
}

// The defaults describe an ordinary laser gun. `cannon` changes four things in BuildGun: the
// barrel in the assembly, the shot clip's name, the path to the mount and the object the laser
// hangs from.
struct GunShape {
    float size = kBossGunLooks.laserGunSize;
    bool cannon = false;
};

// What every laser gun is made of; the member's own looks are the caller's.
template <class Gun, class Place>
Gun& BuildGun(GameObject& root, const Place& place, gw::BossKind kind, GunShape shape = {}) {
    const std::string name(place.name);
    const Assembly a = BuildAssembly(root, place.holder, place.name, place.x, place.y,
                                     {.sprite = kBossGunLooks.laserGunSprite, .size = shape.size, .barrel = shape.cannon});
    auto& gun = a.part->AddComponent<Gun>();
    gun.wholeParent = a.whole;
    gun.explosion = a.explosion;
    // The times are picked by boss family, not by grade, so a gun fires at the same pace at all
    // three levels.
    const BossLaserTimes& times = LaserTimesOf(kind);
    gun.laserInitialTime = times.laserInitialTime;
    gun.laserInterval = times.laserInterval;

    // The path is relative to the shot object and must match the names in the assembly. A gun
    // named "Gun" has its mount at "GunMount", a cannon of that name at "GunBarrel/GunMount".
    const std::string mountPath = (shape.cannon ? name + "Barrel/" : std::string()) + name + "Mount";
    AddShotClip(*a.shot, shape.cannon ? std::string(gw::CannonTank::kShotClip) : name + "Fire", mountPath);
    auto& event = a.shot->AddComponent<gw::FireLaserEvent>();
    event.LaserDuration = times.laserDuration;
    // The cannon's beam turns with it; the others' hang beside the gun, so
    // they can still be drawn in after it has gone.
    event.Laser = AddLaser(shape.cannon ? *a.part : *a.shot);
    gun.laserEvent = event;
    // Compiled in just for gun types that have a `damaged` member. The bottom laser gun and the
    // cannon overwrite it afterwards with a look of the boss.
    if constexpr (requires { gun.damaged; }) gun.damaged = a.wreck;
    return gun;
}

// Climbs `up` parents: 0 gives the part's own object, 2 its grandparent. The result is null when
// the chain ends earlier, and the callers use it directly, so each count must fit the depth of
// that gun's assembly.
GameObject* WholeOf(platform::Transform& part, int up) {
    platform::Transform* at = &part;
    for (int i = 0; i < up && at != nullptr; ++i) at = at->parent();
    return at != nullptr ? &at->gameObject() : nullptr;
}

// The hit sprites of a gun on a wing, and its shot clip on the object two above it.
template <class Gun>
GameObject& WireWingMounted(Gun& gun, PartSide side) {
    // A middle part counts as right here, since just the left side is tested.
    gun.leftWing = side == PartSide::Left;
    GameObject& part = gun.gameObject();
    const float size = kBossGunLooks.laserGunSize;
    gun.EngineHit = AddFlash(part, "EngineHit", size);
    // The flashes are scaled from the gun's size: at size 2 the root's is 1.2, the gun's 1.6, the
    // body's 2.4 and the wing's 4.
    gun.LaserGunRootHit = AddFlash(part, "LaserGunRootHit", 0.6f * size);
    gun.LaserGunHit = AddFlash(part, "LaserGunHit", 0.8f * size);
    gun.LaserGunBodyHit = AddFlash(part, "LaserGunBodyHit", 1.2f * size);
    gun.wingHit = AddFlash(part, "WingHit", 2.0f * size);
    // Two steps up is the shot object, where BuildGun has put the shot clip, so this has to run
    // after BuildGun.
    gun.LaserGunFire = WholeOf(part.transform(), 2)->GetComponent<platform::Animation>();
    return part;
}

}  // namespace

// ---------------------------------------------------------------- plane

GameObject& BuildTailGun(GameObject& root, gw::BossPlane& boss, const PlanePlace& place) {
    // The tail gun belongs to no wing, so it skips WireWingMounted and gets two flashes of its
    // own.
    auto& gun = BuildGun<gw::TailGun>(root, place, gw::BossKind::Plane);
    gun.bossPlane = boss;
    GameObject& part = gun.gameObject();
    gun.tailGunHit = AddFlash(part, "TailGunHit", kBossGunLooks.laserGunSize);
    gun.tailGunBodyHit = AddFlash(part, "TailGunBodyHit", 1.5f * kBossGunLooks.laserGunSize);
    return part;
}

GameObject& BuildWingLaserGun(GameObject& root, gw::BossPlane& boss, const PlanePlace& place) {
    auto& gun = BuildGun<gw::WingLaserGun>(root, place, gw::BossKind::Plane);
    gun.bossPlane = boss;
    GameObject& part = WireWingMounted(gun, place.side);

    // The gun's own engine, on its assembly in the wing; the wing; the wing's other laser gun.
    const std::string own(place.holder);
    // Starts from the gun's own holder, while the wing looks below start from the boss's root and
    // depend on the side.
    gun.LaserGunRootNormal = BossLook(root, own + "/AnimationHolder/Normal");
    gun.LaserGunEngineDamaged = BossLook(root, own + "/AnimationHolder/Damaged/PlaneEngineDamaged");
    const std::string wing = Sided("AnimationHolder/PlaneWing{S}Holder", place.side);
    gun.wingNormal = BossLook(root, wing + "/PlaneWing");
    gun.wingDamaged = BossLook(root, wing + "/PlaneWingDamaged");
    // A wing carries one small and one big laser gun, and each also refers to the other's engine
    // looks. A small gun therefore takes the path of the big one, and any other kind the path of
    // the small one.
    const bool small = place.kind == gw::PlaneFamily::Part::WingLaserGunSmall;
    const std::string other =
        wing + Sided(small ? "/PlaneEngineLaserGunBig{S}/AnimationHolder/" : "/PlaneEngineLaserGunSmall{S}/AnimationHolder/",
                     place.side);
    gun.otherLaserGunEngineNormal = BossLook(root, other + "Normal");
    gun.otherLaserGunEngineDamaged = BossLook(root, other + "Damaged");
    return part;
}

// ---------------------------------------------------------------- ship

GameObject& BuildMiddleLaserGun(GameObject& root, gw::BossShip& boss, const ShipPlace& place) {
    auto& gun = BuildGun<gw::MiddleLaserGun>(root, place, gw::BossKind::Ship);
    gun.bossShip = boss;
    GameObject& part = WireWingMounted(gun, place.side);
    // On the ship the damaged engine is the "Damaged" object itself; on the plane's wing guns it
    // is a sprite one level below that.
    gun.LaserGunEngineDamaged = BossLook(root, std::string(place.holder) + "/AnimationHolder/Damaged");
    const std::string wing = Sided("AnimationHolder/{S}WingHolder", place.side);
    gun.wingNormal = BossLook(root, wing + "/Normal");
    gun.wingDamaged = BossLook(root, wing + "/Damaged");
    return part;
}

GameObject& BuildBottomLaserGun(GameObject& root, gw::BossShip& boss, const ShipPlace& place) {
    auto& gun = BuildGun<gw::BottomLaserGun>(root, place, gw::BossKind::Ship);
    gun.bossShip = boss;
    GameObject& part = gun.gameObject();
    const float size = kBossGunLooks.laserGunSize;
    gun.tailGunHit = AddFlash(part, "TailGunHit", size);
    gun.tailGunBodyHit = AddFlash(part, "TailGunBodyHit", 1.5f * size);
    gun.tailGunRootHit = AddFlash(part, "TailGunRootHit", 0.6f * size);
    gun.engineHit = AddFlash(part, "EngineHit", 1.2f * size);
    // Three steps up is one above the shot object, so the door is outside what the shot clip moves
    // and does not kick with the gun.
    gun.doorAnimation = AddDoor(*WholeOf(part.transform(), 3), std::string(place.name));
    // Replaces the assembly's wreck that BuildGun stored: once damaged, this gun shows a look that
    // belongs to the boss.
    gun.damaged = BossLook(root, std::string(place.holder) + "/AnimationHolder/LaserHolder/AnimationHolder/Damaged");
    return part;
}

// ---------------------------------------------------------------- tank

GameObject& BuildLaserGunTank(GameObject& root, gw::BossTank& boss, const TankPlace& place) {
    auto& gun = BuildGun<gw::LaserGunTank>(root, place, gw::BossKind::Tank);
    gun.bossTank = boss;
    GameObject& part = WireWingMounted(gun, place.side);
    // The tank's laser guns sit one holder deeper than the ship's middle ones, hence the extra
    // "LaserHolder/AnimationHolder" in the path.
    gun.LaserGunEngineDamaged =
        BossLook(root, std::string(place.holder) + "/AnimationHolder/LaserHolder/AnimationHolder/Damaged");
    // The left wing's holder is spelled as the scenes spell it.
    const std::string wing =
        place.side == PartSide::Left ? "AnimationHolder/WingLefttHolder" : "AnimationHolder/WingRightHolder";
    gun.wingNormal = BossLook(root, wing + "/Normal");
    gun.wingDamaged = BossLook(root, wing + "/Damaged");
    return part;
}

GameObject& BuildCannonTank(GameObject& root, gw::BossTank& boss, const TankPlace& place) {
    // The cannon flag also hangs the laser from the part itself, so whatever turns the part turns
    // the beam with it.
    auto& gun = BuildGun<gw::CannonTank>(root, place, gw::BossKind::Tank,
                                         {.size = kBossGunLooks.cannonSize, .cannon = true});
    gun.bossTank = boss;
    GameObject& part = gun.gameObject();
    const float size = kBossGunLooks.cannonSize;
    gun.baseHit = AddFlash(part, "BaseHit", size);
    // Three pipes on the cannon, each with a collider of its own, off until the cannon's wave.
    int n = 0;
    // Goes through the gun's three hit fields by address, so each pass builds one pipe and fills
    // the matching field.
    for (auto* hit : {&gun.pipe1Hit, &gun.pipe2Hit, &gun.pipe3Hit}) {
        ++n;
        GameObject& pipe = AddChild(part.transform(), "Pipe" + std::to_string(n));
        pipe.layer = LayerIndex(kLayerEnemyPlane);
        // Subtracting 2 centres the row: the pipes stand at x -0.4, 0 and 0.4. At a cannon size of
        // 2 each is centred at y -1.2 and 1.2 high, so it spans -0.6 to -1.8.
        pipe.transform().SetLocalPosition({0.4f * static_cast<float>(n - 2), -0.6f * size, 0.0f});
        AddSprite(pipe, kBossGunLooks.turretGunSprite, {0.25f, 0.6f * size});
        AddBoxTrigger(pipe, {0.25f, 0.6f * size}).SetEnabled(false);
        *hit = AddFlash(pipe, "Pipe" + std::to_string(n) + "Hit", 0.6f * size);
    }
    // Four steps up, against three for the bottom laser gun, because the cannon's assembly has a
    // barrel as an additional level.
    gun.doorAnimation = AddDoor(*WholeOf(part.transform(), 4), std::string(place.name));
    // As with the bottom laser gun, the boss's own damaged look takes the place of the wreck from
    // BuildGun.
    gun.damaged = BossLook(root, std::string(place.holder) + "/AnimationHolder/TankCanonHolder/Damaged");
    return part;
}

}  // namespace content::boss_guns
