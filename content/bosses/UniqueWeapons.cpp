/*
 * Builds the main guns' weapons and hands one builder per weapon path to the engine's resources. A
 * builder fills the root it is given with damaging child objects, adds clips where the parts move,
 * and ends with the lifetime that removes the whole copy. Where a part has a holder, the holder
 * fixes its angle or offset and the clip moves what is inside, so one curve serves lanes in
 * different directions or columns. Clip paths repeat the names of the children, so a renamed child
 * needs its path changed too.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "bosses/weapons/BossShot.h"
#include "bosses/weapons/MainGunFireEvent.h"
#include "bosses/weapons/MainGunRules.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/bosses/MainGunParts.h"
#include "content/bosses/MainGunTable.h"
#include "core/TagsAndLayers.h"
#include "core/effects/DestroyObject.h"
#include "enemies/EnemyDamage.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

// The weapons the bosses' main guns fire. Every copy goes by itself once its
// flight is over: each template's root carries its lifetime.

namespace content {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Name;

namespace {

// Counts, sizes and times of the unique weapons are read through this reference; the regular
// volley takes its own from kVolley.
const UniqueContentValues& u = kUniqueContent;
using Clip = std::shared_ptr<AnimationClip>;

// Component names for the curves that switch Enabled. A rocket has this property on its collider
// and on its sprite, so each curve has to say which of them it drives.
constexpr const char* kCollider = "CircleCollider2D";
constexpr const char* kSprite = "SpriteRenderer";
constexpr float kLaunchSoundLength = 0.4f;

Clip MakeClip(std::string name, float length, platform::WrapMode wrap = platform::WrapMode::Once) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

// Returns the Animation so that a caller can chain more clips onto it, as the rockets do with
// their death. The clip is held by shared pointer: passing the same one in a loop shares it
// between the parts instead of copying its curves.
platform::Animation& AddClips(GameObject& object, Clip clip, bool playAutomatically) {
    auto& clips = object.AddComponent<platform::Animation>();
    clips.playAutomatically = playAutomatically;
    clips.SetClip(std::move(clip));
    return clips;
}

// The time has to cover the whole flight, and for parts released one by one also the wait of the
// last one, or the weapon disappears while still in the air.
void AddLifetime(GameObject& root, float seconds) { root.AddComponent<gw::DestroyObject>().time = seconds; }

// Only prepares the source. It does not play on awake, so the sound waits until something starts
// it.
void AddLaunchSound(GameObject& root, const char* clip) {
    auto& source = root.AddComponent<platform::AudioSource>();
    source.clip = platform::AudioClip::Create(clip, kLaunchSoundLength);
    source.playOnAwake = false;
}

// What hurts the plane: the enemy-shot layer, a trigger and the damage it carries.
GameObject& AddHazard(GameObject& parent, std::string name, const char* sprite, float radius, int damage,
                      const char* tag = nullptr) {
    GameObject& hazard = AddChild(parent.transform(), std::move(name));
    hazard.layer = LayerIndex(gw::kLayerEnemyBullet);
    // Without a tag the object keeps the one it was created with.
    if (tag != nullptr) hazard.tag = Name(tag);
    // The picture gets the trigger's diameter as its size, so what is seen matches what hits: a
    // radius of 0.5 gives a sprite of size 1.
    AddSprite(hazard, sprite, radius * 2.0f);
    AddCircleTrigger(hazard, radius);
    hazard.AddComponent<gw::EnemyDamage>().damage = damage;
    return hazard;
}

// ---------------------------------------------------------------- the regular volley

void BuildVolley(GameObject& root) {
    const VolleyValues& v = kVolley;
    Clip trajectory = MakeClip(gw::MainGunFireEvent::kVolleyClip, v.flightTime);
    for (std::size_t i = 0; i < v.fan.size(); ++i) {
        const std::string lane = "Bullet" + std::to_string(i);
        GameObject& holder = AddChild(root.transform(), lane);
        // The lane is turned, not the curve. Each bullet runs down its holder's local y, so with a
        // fan angle of 30 degrees it ends at about (0.5, -0.87) times the reach.
        holder.transform().SetLocalEulerAngles({0.0f, 0.0f, v.fan[i]});
        GameObject& bullet = AddHazard(holder, "MainGunBullet", "BossMainGunBullet", v.bulletRadius, v.templateDamage);
        bullet.AddComponent<gw::BossShot>();
        // One clip moves the whole fan, with a curve per bullet. The path must spell out the
        // holder and the bullet as they are named above.
        trajectory->Animate(lane + "/MainGunBullet", AnimatedProperty::PositionY,
                            AnimationCurve::Line(0.0f, 0.0f, v.flightTime, -v.reach));
    }
    // Does not start by itself: the clip carries the name MainGunFireEvent defines for the volley,
    // and has to be played.
    AddClips(root, std::move(trajectory), false);
    AddLifetime(root, v.lifetime);
}

// ---------------------------------------------------------------- the unique weapons

// Eight lanes flying out along their local x: six fanned downward, two to the sides.
void BuildWaves(GameObject& root) {
    Clip flight = MakeClip("WavesFlight", u.waveFlight);
    for (int i = 0; i < u.waveLanes; ++i) {
        const std::string lane = "Wave" + std::to_string(i);
        GameObject& holder = AddChild(root.transform(), lane);
        // Evenly stepped angles hold for lanes 0 to 5 only. Lanes 6 and 7 are overwritten below
        // with 0 and 180 degrees, straight right and straight left, so a change of the step does
        // not move them.
        float angle = u.waveFirstLane + u.waveLaneStep * static_cast<float>(i);
        if (i == 6) angle = 0.0f;
        if (i == 7) angle = 180.0f;
        holder.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
        AddHazard(holder, "WaveBullet", "BossWaveBullet", u.waveBulletRadius, 0).AddComponent<gw::BossShot>();
        flight->Animate(lane + "/WaveBullet", AnimatedProperty::PositionX,
                        AnimationCurve::Line(0.0f, 0.0f, u.waveFlight, u.waveReach));
    }
    AddClips(root, std::move(flight), false);
    AddLifetime(root, u.waveLifetime);
}

// Rockets let go one by one; each flies down, and blows up in its "Death"
// when it hits the plane or the gun falls.
void BuildRockets(GameObject& root) {
    // Flight and death are built once and shared by all the rockets.
    Clip flight = MakeClip("BossRocketFlight", u.rocketFlight);
    flight->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, 0.0f, u.rocketFlight, -u.rocketReach));
    Clip death = MakeClip(gw::Homming::kDeathClip, u.rocketDeathLength);
    const AnimationCurve swell = AnimationCurve::Line(0.0f, 1.0f, u.rocketDeathLength, 2.0f);
    // The collider goes off at time 0, so an exploding rocket can no longer hit, while the sprite
    // stays visible, swells to double size and is hidden at the end.
    death->Animate("Rocket", AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 0.0f}}), kCollider)
        .Animate("Rocket", AnimatedProperty::ScaleX, swell)
        .Animate("Rocket", AnimatedProperty::ScaleY, swell)
        .Animate("Rocket", AnimatedProperty::Enabled, AnimationCurve::Steps({{0.0f, 1.0f}, {u.rocketDeathLength, 0.0f}}),
                 kSprite);
    // Centres the row on the gun. Four rockets spaced 2 apart would start at -3 and sit at -3, -1,
    // 1 and 3; a single rocket sits at 0.
    const float first = -u.rocketSpacing * static_cast<float>(u.rockets - 1) / 2.0f;
    for (int i = 0; i < u.rockets; ++i) {
        GameObject& holder = AddChild(root.transform(), "RocketHolder" + std::to_string(i));
        holder.transform().SetLocalPosition({first + u.rocketSpacing * static_cast<float>(i), 0.0f, 0.0f});
        GameObject& animated = AddChild(holder.transform(), "AnimationHolder");
        // The flight is set to play automatically, so it needs no separate start once the holder
        // is active; the death is only added and must be played by name.
        AddClips(animated, flight, true).AddClip(death);
        AddHazard(animated, "Rocket", "BossRocket", u.rocketRadius, 0, gw::kTagLongBullet);
        holder.SetActive(false);  // the attack lets them go
    }
    AddLaunchSound(root, "MissileLaunch");
    AddLifetime(root, u.rocketsLifetime);
}

// Four lasers in a cross around the gun, each extended by its "LaserLaunch".
void BuildLasers(GameObject& root) {
    Clip launch = MakeClip(gw::MainGunFireEvent::kLaserLaunchClip, u.laserLaunch);
    // The beam grows by scaling its holder from nothing to full length, and the trigger inside is
    // scaled along with the picture.
    launch->Animate("", AnimatedProperty::ScaleY, AnimationCurve::Line(0.0f, 0.0f, u.laserLaunch, 1.0f));
    for (int i = 0; i < 4; ++i) {
        GameObject& arm = AddChild(root.transform(), "Laser" + std::to_string(i));
        arm.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(i)});
        GameObject& holder = AddChild(arm.transform(), "LaserHolder");
        GameObject& animated = AddChild(holder.transform(), "AnimationHolder");
        AddClips(animated, launch, true);
        GameObject& beam = AddChild(animated.transform(), "LaserOrange");
        beam.layer = LayerIndex(gw::kLayerEnemyBullet);
        beam.tag = Name(gw::kTagLaser);
        // Half a length up puts the beam's near end on the pivot, so scaling stretches it away
        // from the gun. A beam of length 10 has its centre at 5 and covers 0 to 10; at half scale
        // it covers 0 to 5.
        beam.transform().SetLocalPosition({0.0f, u.laserLength / 2.0f, 0.0f});
        AddSprite(beam, "BossLaser", {u.laserWidth, u.laserLength});
        AddBoxTrigger(beam, {u.laserWidth, u.laserLength});
        // No damage is set here, so the component keeps its default value.
        beam.AddComponent<gw::EnemyDamage>();
    }
    AddLaunchSound(root, "LaunchLaser");
    AddLifetime(root, u.lasersLifetime);
}

// A ring of arcs around the gun for a moment.
void BuildTesla(GameObject& root) {
    for (int i = 0; i < u.teslaArcs; ++i) {
        GameObject& arc = AddChild(root.transform(), "TeslaArc" + std::to_string(i));
        arc.layer = LayerIndex(gw::kLayerEnemyBullet);
        // Splits the full turn, in radians, evenly among the arcs, starting on the right and going
        // counter-clockwise. With eight arcs, number 2 lands at a quarter turn, straight above the
        // gun.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(u.teslaArcs);
        arc.transform().SetLocalPosition({u.teslaRadius * std::cos(angle), u.teslaRadius * std::sin(angle), 0.0f});
        AddSprite(arc, "BossTeslaArc", u.teslaArcSize);
        AddCircleTrigger(arc, u.teslaArcSize / 2.0f);
        arc.AddComponent<gw::EnemyDamage>();
    }
    AddLaunchSound(root, "LaunchTesla");
    AddLifetime(root, u.teslaLifetime);
}

// Bombs dropped below the boss; they carry their own damage.
void BuildBombs(GameObject& root) {
    Clip fall = MakeClip("BossBombsFall", u.bombFall);
    const float first = -u.bombSpacing * static_cast<float>(u.bombs - 1) / 2.0f;
    for (int i = 0; i < u.bombs; ++i) {
        const std::string name = "Bomb" + std::to_string(i);
        const float x = first + u.bombSpacing * static_cast<float>(i);
        // The bomb hangs directly on the root, without a holder. That works because the fall
        // animates only y and leaves the x set here alone.
        AddHazard(root, name, "BossBomb", u.bombRadius, u.bombDamage).transform().SetLocalPosition({x, 0.0f, 0.0f});
        fall->Animate(name, AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, 0.0f, u.bombFall, -u.bombDrop));
    }
    // Unlike the volley and the waves, the bombs start falling without being told to.
    AddClips(root, std::move(fall), true);
    AddLifetime(root, u.bombsLifetime);
}

// Spinning blades let go one by one, flying down.
void BuildBlades(GameObject& root) {
    Clip flight = MakeClip("BossBladesFlight", u.bladeFlight);
    flight->Animate("", AnimatedProperty::PositionY, AnimationCurve::Line(0.0f, 0.0f, u.bladeFlight, -u.bladeReach));
    Clip spin = MakeClip("BossBladesSpin", u.bladeTurnTime, platform::WrapMode::Loop);
    // A full turn from 0 to 360 ends in the orientation it began with, so the loop shows no jump.
    spin->Animate("", AnimatedProperty::EulerZ, AnimationCurve::Line(0.0f, 0.0f, u.bladeTurnTime, 360.0f));
    const float first = -u.bladeSpacing * static_cast<float>(u.blades - 1) / 2.0f;
    for (int i = 0; i < u.blades; ++i) {
        GameObject& holder = AddChild(root.transform(), "BladeHolder" + std::to_string(i));
        holder.transform().SetLocalPosition({first + u.bladeSpacing * static_cast<float>(i), 0.0f, 0.0f});
        GameObject& animated = AddChild(holder.transform(), "AnimationHolder");
        AddClips(animated, flight, true);
        GameObject& rotation = AddChild(animated.transform(), "BladeHolderRotation");
        // The spin has an object and an Animation of its own below the falling one, so both clips
        // run at the same time and the fall stays straight.
        AddClips(rotation, spin, true);
        AddHazard(rotation, "EnemyBlades", "BossBlade", u.bladeRadius, 0, gw::kTagBlades);
        // Each blade waits inactive until its holder is switched on, which is what staggers the
        // release.
        holder.SetActive(false);
    }
    AddLaunchSound(root, "LaunchBlades");
    AddLifetime(root, u.bladesLifetime);
}

// There is no default case: a kind without a case here would leave its root empty and without a
// lifetime. Both laser kinds share one template.
void BuildUniqueWeapon(gw::UniqueKind kind, GameObject& root) {
    switch (kind) {
        case gw::UniqueKind::Waves: BuildWaves(root); return;
        case gw::UniqueKind::Rockets: BuildRockets(root); return;
        case gw::UniqueKind::FourLasers:
        case gw::UniqueKind::FourLasersReversible: BuildLasers(root); return;
        case gw::UniqueKind::Tesla: BuildTesla(root); return;
        case gw::UniqueKind::Bombs: BuildBombs(root); return;
        case gw::UniqueKind::Blades: BuildBlades(root); return;
    }
}

}  // namespace

void RegisterMainGunWeapons(platform::Engine& engine) {
    engine.resources().Add(std::string(kVolley.path), [](GameObject& root) { BuildVolley(root); });
    for (const gw::UniqueWeaponEntry& entry : gw::kUniqueWeapons) {
        const gw::UniqueKind kind = entry.kind;
        // The lambda keeps its own copy of the kind, so it does not depend on the loop when the
        // builder is called.
        engine.resources().Add(std::string(entry.path), [kind](GameObject& root) { BuildUniqueWeapon(kind, root); });
    }
}

}  // namespace content
