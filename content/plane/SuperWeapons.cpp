/*
 * Builds the laser, tesla, blades and bomb, and gives the shield the same Bomb component as the
 * bomb weapon. BuildSuperWeapons creates the objects, hands them to the PlaneManager on the plane
 * if there is one, and switches them off last. BuildPlaneLooks has to run first, because ArmShield
 * looks for the shield under the plane's first child; without it an error is logged and the four
 * weapons are still built. Reach and beam widths come from kWeapons, while sizes and offsets
 * shared with the plane come from kPlaneScene.
 */
#include "content/plane/SuperWeapons.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "content/plane/Plane.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlaneNames.h"
#include "core/weapons/Blades.h"
#include "core/weapons/Bomb.h"
#include "core/weapons/Laser2D.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using gw::PlaneManager;
using platform::AnimatedProperty;
using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;

namespace {

// Values of the weapons' looks and reach, in one place.
struct SuperWeaponValues {
    float teslaRadius;
    float bombRadius;
    float bladeRadius;
    float bladesTurn;       // degrees per second of the orbit
    // Width and length of the beam's box; the length also decides the box's offset.
    platform::Vector2 beamCollider;
    float beamStartWidth;
    float beamEndWidth;
};

inline constexpr SuperWeaponValues kWeapons{
    .teslaRadius = 4.0f,
    .bombRadius = 8.0f,
    .bladeRadius = 0.5f,
    .bladesTurn = 360.0f,
    .beamCollider = {0.8f, 30.0f},
    .beamStartWidth = 0.8f,
    .beamEndWidth = 0.6f,
};

// The name serves as both object name and sprite name. A null parent makes the weapon a root
// object.
GameObject& AddWeapon(platform::World& world, Transform* parent, const char* name) {
    GameObject& weapon = world.Create(name, parent);
    AddSprite(weapon, name, kPlaneScene.weaponSize);
    return weapon;
}

void AddWeaponCollider(GameObject& part, const char* tag, float radius) {
    part.tag = tag;
    part.layer = LayerIndex(kLayerPlayerShot);
    AddCircleTrigger(part, radius);
}

// Three levels are nested: the weapon holds the offset from the plane, the launcher is scaled by
// the clip, and the beam carries collider, line and ray. Keeping the scale on the launcher lets
// the beam grow without stretching the weapon's own sprite.
GameObject& BuildLaser(platform::World& world, Transform& plane) {
    GameObject& laser = AddWeapon(world, &plane, kLaserWeapon);
    laser.transform().SetLocalPosition(kPlaneScene.laserOffset);
    GameObject& launcher = AddChild(laser.transform(), "LaserBeam");
    auto clip = std::make_shared<platform::AnimationClip>(PlaneManager::kLaserClip, kPlaneScene.laserLaunchLength);
    // The empty path means the launcher itself, whose length grows from nothing to full over the
    // launch.
    clip->Animate("", AnimatedProperty::ScaleY, AnimationCurve::Line(0.0f, 0.0f, kPlaneScene.laserLaunchLength, 1.0f));
    launcher.AddComponent<platform::Animation>().SetClip(std::move(clip));

    GameObject& beam = AddChild(launcher.transform(), "Beam");
    beam.tag = gw::kTagLaser;
    beam.layer = LayerIndex(kLayerPlayerShot);
    auto& collider = beam.AddComponent<platform::BoxCollider2D>();
    collider.SetSize(kWeapons.beamCollider);
    // Half the length as offset moves the box from centred to starting at the beam's origin: 30 *
    // 0.5 = 15, so it covers y from 0 to 30.
    collider.SetOffset({0.0f, kWeapons.beamCollider.y * 0.5f});
    // The line's points are the beam's own: it rises and tilts with the plane.
    beam.AddComponent<platform::LineRenderer>().useWorldSpace = false;
    auto& ray = beam.AddComponent<gw::Laser2D>();
    ray.startWidth = kWeapons.beamStartWidth;
    ray.endWidth = kWeapons.beamEndWidth;
    return laser;
}

GameObject& BuildBlades(platform::World& world, Transform& plane) {
    GameObject& blades = AddWeapon(world, &plane, kBladesWeapon);
    // Counts from 1 up to and including kMovedBlades, so the names begin at "Blade1". The blades
    // get no position here; the orbit values below are set on their parent.
    for (int i = 1; i <= gw::Blades::kMovedBlades; ++i) {
        AddWeaponCollider(AddChild(blades.transform(), "Blade" + std::to_string(i)), gw::kTagBlades,
                          kWeapons.bladeRadius);
    }
    auto& orbit = blades.AddComponent<gw::Blades>();
    orbit.speedOfRotation = kWeapons.bladesTurn;
    orbit.diameterOfRotation = kPlaneScene.bladesSpread;
    return blades;
}

void ArmShield(GameObject& plane) {
    // The child count is tested first because GetChild(0) needs a child to return; both a missing
    // child and a missing shield end in null.
    Transform* shield = plane.transform().childCount() > 0 ? plane.transform().GetChild(0).Find(gw::TovikPlaneNames::kShield)
                                                           : nullptr;
    if (shield == nullptr) {
        platform::Log::Error("the plane \"" + plane.name + "\" has no shield to arm");
        return;
    }
    GameObject& hit = AddChild(*shield, gw::Bomb::kShieldHitChild);
    auto& look = hit.AddComponent<platform::SpriteRenderer>();
    look.sprite = gw::Bomb::kShieldHitChild;
    // The hit look copies the size of the shield's own sprite so that it covers the same area; if
    // the shield has no sprite, the renderer keeps its default size.
    if (const auto* field = shield->gameObject().GetComponent<platform::SpriteRenderer>()) {
        look.SetLocalSize(field->localSize());
    }
    // Only the renderer is disabled, not the object, so the hit child itself stays active.
    look.SetEnabled(false);
    shield->gameObject().AddComponent<gw::Bomb>();
}

}  // namespace

void BuildSuperWeapons(GameObject& plane) {
    platform::World& world = plane.world();
    Transform& at = plane.transform();

    GameObject& laser = BuildLaser(world, at);
    GameObject& tesla = AddWeapon(world, &at, kTeslaWeapon);
    AddWeaponCollider(tesla, gw::kTagTesla, kWeapons.teslaRadius);
    GameObject& blades = BuildBlades(world, at);
    // The bomb stays where the plane dropped it, so it rides on nothing.
    GameObject& bomb = AddWeapon(world, nullptr, kBombWeapon);
    AddWeaponCollider(bomb, gw::kTagBomb, kWeapons.bombRadius);
    bomb.AddComponent<gw::Bomb>();
    ArmShield(plane);

    // Without a controller the weapons still exist, but nothing here keeps a reference to them.
    if (auto* controller = plane.GetComponent<PlaneManager>()) {
        controller->weaponLaser = &laser;
        controller->weaponTesla = &tesla;
        controller->weaponBlades = &blades;
        controller->weaponBomb = &bomb;
    }
    for (GameObject* weapon : {&laser, &tesla, &blades, &bomb}) weapon->SetActive(false);
}

}  // namespace content
